// SPIN A WIN: one win spin on the reels.
#include "cabinet/cabinet.h"
#include "runtime/game.h"
#include "trail/features.h"

namespace scorvix {

void take_spin_a_win(Game& g) {
    Cabinet& c = cabinet(g);
    MachineState& m = g.state;
    m.award_name = "winspins";
    m.nudges = 0;
    c.transfer->disable();
    m.winspins_left = 1;
    // the win spins' own end pays and arms the cabinet
    c.start_winspins->enable();
}

}  // namespace scorvix
