// Holds, cancel and the skill offers ("DONT HOLD ANY", "LET 'EM SPIN").
#pragma once

namespace scorvix {

class Cabinet;
class Game;

// The hold offer for the coming play.
void hold_offer(Game& g);
void hold_pressed(Game& g, int r);
void check_pair_hold(Game& g);
void cancel_pressed(Game& g);
void release_holds(Game& g);
// The cancel lamp dark, and the hold lamps of the reels not held.
void dim_cancel_and_free_holds(Cabinet& c);
void dont_hold_any_offer(Game& g);
void dontholdany_tick(Game& g);
void letemspin_tick(Game& g);

}  // namespace scorvix
