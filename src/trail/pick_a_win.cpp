// Pick a win: up to five picks, each announced with a flashing PICK A WIN;
// the stopper keeps the prize standing and ends the award.
#include "trail/award_pauses.h"

#include "cabinet/award_spins.h"
#include "cabinet/cabinet.h"
#include "runtime/game.h"

namespace scorvix {

void pickawin_round_tick(Game& g) {
    Cabinet& c = cabinet(g);
    MachineState& m = g.state;
    c.start->disable();
    // Before the first pick there is nothing to keep: the stopper waits for
    // a pick to start, and a press made before it counts for nothing.
    if (c.pickawin_picks == 0) {
        c.stopper->disable();
        m.pickawin_flag = false;
    }
    const bool ending = m.pickawin_flag || m.pickawin_count <= 0;
    // The press is tested before the next pick starts, so a press in the
    // last moment before it keeps the prize shown.
    if (c.award_step == 8 && !ending) {
        c.award_step = 1;
        c.start_pickawin->disable();
        start_pick_a_win_spin(g);
        c.stopper->enable();
        return;
    }
    switch (c.award_step) {
    case 1: case 3: case 5: case 7:
        c.displayline->set_text("        PICK A WIN");
        break;
    case 2: case 4: case 6:
        c.displayline->set_text("");
        break;
    default:
        break;
    }
    if (ending) {
        // Start is armed by the payment's own end: a play started during it
        // would clear the prize.
        c.transfer->enable();
        c.stopper->disable();
        c.wintobank->enable();
        c.start_pickawin->disable();
        c.award_step = 1;
        m.pickawin_flag = false;
        c.pickawin_picks = 0;
    }
    c.award_step += 1;
}

}  // namespace scorvix
