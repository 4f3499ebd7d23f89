// The button flasher: blinks every button the player may press now, and the
// hold lamps hint at the pairs on the line. One cycle is six ticks.
#include "cabinet/cabinet.h"
#include "cabinet/attract.h"
#include "runtime/game.h"

#include <utility>

namespace scorvix {

// Runs each flasher tick through flash_phase 1..6: slow lamps light at phase 1 and go dark at
// phase 4, three ticks each.
void butflash_tick(Game& g) {
    Cabinet& c = cabinet(g);
    const MachineState& m = g.state;
    const int phase = c.flash_phase;

    // Start stays dark while nudges remain, the stopper is armed or a payment runs, even if start
    // is enabled.
    if (m.nudges > 0 || c.stopper->enabled || c.wintobank->enabled)
        c.start->show("startpicdark");
    else if (phase == 1 && c.start->enabled)
        c.start->show("startpiclight");
    else if (phase == 4)
        c.start->show("startpicdark");

    if (c.holds_offered && m.nudges == 0) {
        const auto& ls = m.line_symbol;
        const bool paired[4] = {false, ls[1] == ls[2] || ls[1] == ls[3], ls[2] == ls[1] || ls[2] == ls[3],
                                ls[3] == ls[1] || ls[3] == ls[2]};
        for (int r = 1; r <= 3; ++r) {
            // An unheld reel that pairs another blinks every tick, lit at 1, 3 and 5. An unheld
            // reel with no pair follows the slow blink. A held reel lights at phase 1 and stays
            // lit.
            const bool free_pair = !c.reel_held[r] && paired[r];
            switch (phase) {
            case 1: c.hold[r]->show("holdpiclight"); break;
            case 2: case 6: if (free_pair) c.hold[r]->show("holdpicdark"); break;
            case 3: case 5: if (free_pair) c.hold[r]->show("holdpiclight"); break;
            case 4: if (!c.reel_held[r]) c.hold[r]->show("holdpicdark"); break;
            default: break;
            }
        }
    }

    if (c.holds_offered && (c.reel_held[1] || c.reel_held[2] || c.reel_held[3])) {
        if (phase == 1) c.cancelbutton->show("cancelpiclight");
        if (phase == 4) c.cancelbutton->show("cancelpicdark");
    }

    if (!c.stopper->enabled)
        c.stopper->show("stoppicdark");
    else if (phase == 1)
        c.stopper->show("stoppiclight");
    else if (phase == 4)
        c.stopper->show("stoppicdark");

    // the reel skill stops on hold 1, then on hold 3
    for (auto [t, r] : {std::pair{c.reelskill, 1}, std::pair{c.reelskill2, 3}}) {
        // This runs after the hold lamps, so at phases 1 and 4 the stop image replaces that hold
        // image.
        if (!t->enabled) continue;
        if (phase == 1) c.hold[r]->show("stoppiclight");
        if (phase == 4) c.hold[r]->show("stoppicdark");
    }
    // A phase of 6 or more goes back to 1.
    c.flash_phase = phase >= 6 ? 1 : phase + 1;
}

}  // namespace scorvix
