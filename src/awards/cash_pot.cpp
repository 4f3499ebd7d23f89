// The cash pot taken on the features ladder: the pot shown on the board's
// counter is moved into the win 0.25 at a time, then it starts again at 1.00
// for the next player who takes it and the exit pays the win.
#include "awards/cash_pot.h"

#include "board/board.h"
#include "runtime/game.h"
#include "runtime/money.h"

namespace scorvix {

void cashpot_effect_tick(Game& g) {
    Board& b = board(g);
    MachineState& m = g.state;
    if (m.cash_pot > 0.0f) {
        g.cue("coins.wav");
        add_money(m.cash_pot, -0.25f);
        add_money(m.win, 0.25f);
        b.displayline->set_text("        * " + money_text(m.win) + " *");
        b.cashpotbox->set_text(money_text(m.cash_pot));
        return;
    }
    m.cash_pot = 1.0f;
    b.award_step = 0;
    b.cashpotbox->set_text(money_text(m.cash_pot));
    b.cashpot_effect->disable();
    b.exittimer->enable();
}

}  // namespace scorvix
