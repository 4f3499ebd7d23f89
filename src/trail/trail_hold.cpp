// The held-trail chance at the end of a losing play, and the flash of a
// trail that is kept.
#include "cabinet/cabinet.h"
#include "runtime/game.h"
#include "trail/trail.h"
#include "trail/trail_lamps.h"

namespace scorvix {

namespace {

// Squares 1..trail_position; a position of 0 or above 9 touches none.
template <typename F>
void each_trail_square(Cabinet& c, F f) {
    if (c.trail_position < 1 || c.trail_position > 9) return;
    for (int s = 1; s <= c.trail_position; ++s) f(c, s);
}

}  // namespace

void trail_hold_chance(Game& g) {
    Cabinet& c = cabinet(g);
    const MachineState& m = g.state;
    if (c.numberrun->enabled) return;
    const int r = g.draw(8);
    if (!(m.win == 0.0f && m.credits > 0.25f && m.nudges == 0)) return;
    bool held = false;
    const int p = c.trail_position;
    if (p >= 1 && p <= 4)
        held = r <= 4;
    else if (p >= 5 && p <= 6)
        held = r == 4 || r == 5;
    else if (p >= 7 && p <= 9)
        held = r == 3;
    else
        return;  // an empty trail keeps its held state
    if (held) {
        c.trailheld->unhide();
        g.cue("trailhld.wav");
        c.trail_flash->enable();
    } else {
        c.trailheld->hide();
    }
}

void trail_flash_tick(Game& g) {
    Cabinet& c = cabinet(g);
    if (c.trail_flash_count == 10) {
        each_trail_square(c, trail_light);
        c.trail_flash->disable();
        c.trail_flash_count = 0;
        c.trailheld->unhide();
        return;
    }
    if (trail_lit(c, 1)) {
        each_trail_square(c, trail_dark);
    } else {
        c.trailheld->unhide();
        each_trail_square(c, trail_light);
    }
    c.trail_flash_count += 1;
}

}  // namespace scorvix
