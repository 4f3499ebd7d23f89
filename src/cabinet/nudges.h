// Nudges: the offer, the two runners, the count coming in, the nudge display
// and the nudge of a reel.
#pragma once

namespace scorvix {

class Cabinet;
class Game;

void nudge_offer(Game& g);
void nudge_reel(Game& g, int r);
void skill_nudges_tick(Game& g);
void pseudo_nudges_tick(Game& g);
void addnudges_tick(Game& g);
void nudgetimer_tick(Game& g);
void work_out_trail_busy(Game& g);
// The nudge indicator's picture of n nudges held (lamps 1..n lit) and of a
// runner's count n (lamp n lit); 0 lights none, above 4 shows 4.
const char* held_image(int n);
const char* count_image(int n);
// The nudge lamp dark and the nudge indicator empty.
void clear_nudge_display(Cabinet& c);

}  // namespace scorvix
