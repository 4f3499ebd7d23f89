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
    // The hand-over: the win spins on the reels start here, and their own
    // end pays and arms the cabinet. Until the machine has them, the award
    // is given back and the feature ends as a play without a win, so the
    // player is never left waiting for a spin that does not come.
    m.award_name.clear();
    m.winspins_left = 0;
    end_feature_without_win(g);
}

}  // namespace scorvix
