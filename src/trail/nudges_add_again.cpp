// NUDGES and ADD AGAIN: nudges from the payout percentage, or the last
// stop's trail numbers counted a second time.
#include "cabinet/cabinet.h"
#include "cabinet/play.h"
#include "runtime/game.h"
#include "trail/features.h"
#include "trail/trail.h"

namespace scorvix {

// Bounds compared in single precision, 69.9 and 84.9 included; a payout in
// a gap between the bands (or outside them) gives none.
int nudges_for_payout(Game& g) {
    const float p = g.state.payout_percent;
    if (p >= 1.0f && p <= 69.9f) return 4;
    if (p >= 70.0f && p <= 84.9f) return g.draw(4);
    if (p >= 85.0f && p <= 1000.0f) return 1;
    return 0;
}

// The nudge award shows and plays them. With none to give, the feature
// ends as a play without a win rather than count in nothing.
void take_nudges(Game& g) {
    Cabinet& c = cabinet(g);
    g.state.nudges = static_cast<std::int16_t>(nudges_for_payout(g));
    if (g.state.nudges == 0) {
        end_feature_without_win(g);
        return;
    }
    c.add_step = 1;
    c.addnudges->enable();
}

// Held numbers do not count again. Start is left to the count's own end: a
// press while the lamps still climb would reset the position under it.
void take_add_again(Game& g) {
    Cabinet& c = cabinet(g);
    c.transfer->enable();
    const int added = c.line_number[1] + c.line_number[2] + c.line_number[3];
    c.trail_position += added;
    advance_trail(g, added);
}

}  // namespace scorvix
