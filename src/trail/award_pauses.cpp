// The short pause before each win spin, win streak and bar spinner spin
// (nine ticks from a fresh award_step, eight between spins).
#include "trail/award_pauses.h"

#include "cabinet/award_spins.h"
#include "cabinet/cabinet.h"
#include "runtime/game.h"

namespace scorvix {

namespace {

void pause_tick(Game& g, Timer& self, void (*spin)(Game&)) {
    Cabinet& c = cabinet(g);
    c.start->disable();
    if (c.award_step == 8) {
        c.award_step = 1;
        self.disable();
        spin(g);
        c.stopper->disable();
        return;
    }
    c.award_step += 1;
}

}  // namespace

void pause_winspins_tick(Game& g) { pause_tick(g, *cabinet(g).start_winspins, start_win_spins_spin); }
void pause_winstreak_tick(Game& g) { pause_tick(g, *cabinet(g).start_winstreak, start_win_streak_spin); }
void pause_barspinner_tick(Game& g) { pause_tick(g, *cabinet(g).start_barspinner, start_bar_spinner_spin); }

}  // namespace scorvix
