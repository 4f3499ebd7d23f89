// The play cycle: the start press, the reel spins, the spin-in and the end
// of a play.
#pragma once

namespace scorvix {

class Cabinet;
class Game;

// Ready for a play: no spin, payment, nudge, trail or award sequence runs,
// no nudges are held and no prize of 1.00 or more waits.
bool ready_for_play(Game& g);

void start_pressed(Game& g);
void reset_for_play(Game& g);
void spin_reels(Game& g);
void reelspin_tick(Game& g, int timer);
// The spin frames of reelspin1..3 (timer) at step 1..8 on the reels it turns.
void show_spin_frames(Cabinet& c, int timer, int step);
void stop_reel(Game& g, int r);
void end_of_spin(Game& g);
void startbut3(Game& g);
void start_spin_in_tick(Game& g);
void spin_in(Game& g);
void spin_in_stop(Game& g, int r);

}  // namespace scorvix
