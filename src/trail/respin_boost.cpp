// RESPIN, BOOST and SUPER BOOST: a free spin of the reels, or squares lit
// straight above the bonus square.
#include "cabinet/cabinet.h"
#include "cabinet/play.h"
#include "runtime/game.h"
#include "trail/features.h"

namespace scorvix {

// The spin's end adds its numbers and scores its line as any play does; no
// stake was paid for it, so it does not count as money played.
void take_respin(Game& g) {
    Cabinet& c = cabinet(g);
    for (int r = 1; r <= 3; ++r) c.line_number[r] = 0;
    c.play_paid = false;
    spin_reels(g);
}

// Bounds compared in single precision, 90.1 included. A payout outside both
// bands keeps the first draw.
int boost_size(Game& g) {
    const float p = g.state.payout_percent;
    int n = g.draw(5);
    if (p >= 1.0f && p <= 75.0f)
        n = 5;  // a low payout always fills the trail
    else if (p >= 90.1f && p <= 1000.0f)
        n = g.draw(4);
    return n;
}

void take_boost(Game& g) {
    Cabinet& c = cabinet(g);
    g.pause(c.pause_seconds);
    c.boost_squares = boost_size(g);
    c.trail_position += c.boost_squares;
    c.bonusnumbers->enable();
}

void take_super_boost(Game& g) {
    Cabinet& c = cabinet(g);
    g.pause(c.pause_seconds);
    c.boost_squares = 5;
    c.trail_position = 9;
    c.bonusnumbers->enable();
}

}  // namespace scorvix
