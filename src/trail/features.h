// The trail bonus and its twelve features: the flash and the name shuffle,
// the features that act at once and the four lamp games played with the
// stopper.
#pragma once

namespace scorvix {

class Game;

// The bonus: the flash of the cabinet, then the names shuffling on the
// display line until the stopper takes one.
void start_bonus_tick(Game& g);
void bonus_timer_tick(Game& g);
// The stopper pressed while the names shuffle: the feature showing is taken.
void take_feature(Game& g);

// A feature that ends as a play without a win does: the transfer armed, the
// money line back, and the cabinet made ready by startbut3.
void end_feature_without_win(Game& g);

// Features that act at once.
void take_super_hold(Game& g);
void super_hold_tick(Game& g);
// The cancel button while the super hold rocks: the reels go back.
void undo_super_hold(Game& g);
void take_respin(Game& g);
void take_boost(Game& g);
void take_super_boost(Game& g);
// Squares a BOOST lights, by the payout percentage.
int boost_size(Game& g);
void take_nudges(Game& g);
// Nudges the NUDGES feature gives, by the payout percentage.
int nudges_for_payout(Game& g);
void take_add_again(Game& g);
void take_spin_a_win(Game& g);
void take_number_runner(Game& g);
void numberrun_tick(Game& g);

// One stop back (by = -1) or forward (by = 1) for reel r, shown with its
// line symbol and trail number.
void step_reel(Game& g, int r, int by);

// The lamp games: start, tick and the stopper's catch of each.
void start_trail_skill(Game& g);
void trailskill_tick(Game& g);
void catch_trail_skill(Game& g);
// The cancel button while the trail-skill runner runs: it slows by 30 ms.
void slow_trail_skill(Game& g);
void start_selector(Game& g);
void selector_tick(Game& g);
void catch_selector(Game& g);
void start_trail_climber(Game& g);
void trailclimb_tick(Game& g);
void catch_trail_climber(Game& g);
void start_trail_stopper(Game& g);
void trailstopper_tick(Game& g);
void catch_trail_stopper(Game& g);

}  // namespace scorvix
