// Counting earned squares onto the trail and clearing it for a new play.
#include "trail/trail.h"

#include "cabinet/cabinet.h"
#include "cabinet/play.h"
#include "runtime/game.h"
#include "trail/trail_lamps.h"

namespace scorvix {

void advance_trail(Game& g) {
    Cabinet& c = cabinet(g);
    const bool earned = (c.trail_position >= 1 && c.held_number[1] > 0) || c.held_number[2] > 0 ||
                        c.held_number[3] > 0 || c.line_number[1] > 0 || c.line_number[2] > 0 ||
                        c.line_number[3] > 0;
    if (earned)
        count_trail(g);
    else
        startbut3(g);
}

// The lamps come up to the position at once. Square 9 (or beyond) is a
// full trail, worth 1.00 and the win sequence; the square-by-square count
// and the bonus square's feature join here.
void count_trail(Game& g) {
    Cabinet& c = cabinet(g);
    for (int s = 1; s <= 9 && s <= c.trail_position; ++s) trail_light(c, s);
    if (c.trail_position >= 9) {
        g.state.win = 1.0f;
        c.feature_start->enable();
        return;
    }
    end_trail_count(g);
}

// The count is done: the play ends. A count made by a nudge leaves that to
// the nudge display, which ends the play once the nudges are spent; ending
// it here would take the nudges still held, arm start at once and make the
// next offers over the running display.
void end_trail_count(Game& g) {
    if (cabinet(g).any_enabled(NudgeBusy)) return;
    startbut3(g);
}

void init_trail_tick(Game& g) {
    Cabinet& c = cabinet(g);
    if (c.effect_step >= 9) {
        trail_dark(c, 1);
        c.init_trail_timer->disable();
        c.effect_step = 1;
        return;
    }
    trail_dark(c, 10 - (c.effect_step < 1 ? 1 : c.effect_step));
    c.effect_step += 1;
}

}  // namespace scorvix
