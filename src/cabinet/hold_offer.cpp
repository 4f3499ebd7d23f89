// Whether holds are offered for the coming play.
#include "cabinet/cabinet.h"
#include "cabinet/holds.h"
#include "runtime/game.h"

namespace scorvix {

namespace {

// Counts reels 1 to 3 whose line symbol equals symbol; cherry, bell, cherry gives 2.
int count_of(const MachineState& m, std::string_view symbol) {
    int n = 0;
    for (int r = 1; r <= 3; ++r) n += m.line_symbol[r] == symbol;
    return n;
}

}  // namespace

void hold_offer(Game& g) {
    Cabinet& c = cabinet(g);
    const MachineState& m = g.state;
    // After a win, at trail square 4 or at 0.25 credits or less, nothing is offered; holds_offered
    // is never cleared here, only set.
    if (m.win != 0.0f || c.trail_position == 4 || m.credits <= 0.25f) return;
    const int d = g.draw(6);
    // A draw of 1 offers holds above 90 percent payout; at or below it, a draw of 1 to 3 does.
    if (m.payout_percent > 90.0f ? d == 1 : d <= 3) c.holds_offered = true;
    if ((c.pair_holds == 1 || c.pair_holds == 2) && count_of(m, "cherry") >= 2) c.holds_offered = true;
    if (c.pair_holds == 1 &&
        (count_of(m, "melon") >= 2 || count_of(m, "impulse") >= 2 || count_of(m, "bell") >= 2))
        c.holds_offered = true;
}

}  // namespace scorvix
