// Reel skill: stop reel 1 with hold 1, match it with reel 3 stopped by
// hold 3, and reel 2 is nudged round to make the line.
#pragma once

namespace scorvix {

class Game;

void reelskill_intro_tick(Game& g);  // the timer start_reelskill
void reelskill_tick(Game& g);
void reelskill2_tick(Game& g);
void reelskill3_tick(Game& g);
// A press on hold 1 or hold 3 that stops a reel of the reel skill; false
// when that hold has no reel skill to stop.
bool stop_reel_skill(Game& g, int hold);

}  // namespace scorvix
