// Paying the win meter onto the bank, 0.20 a tick, with the flashing
// amount before and the flashing money line after.
#include "cabinet/cabinet.h"
#include "cabinet/payments.h"
#include "runtime/game.h"
#include "runtime/money.h"

namespace scorvix {

void wintobank_tick(Game& g) {
    Cabinet& c = cabinet(g);
    MachineState& m = g.state;
    c.displayline->set_text("          " + money_text(m.win));
    if (m.win > 0.15f) {  // still paying
        switch (c.pay_phase) {
        case 1:
            m.last_win = m.win;
            g.cue("win.wav");
            break;
        case 3: case 5: case 7: case 9:
            c.displayline->set_text("");  // the amount flashes
            break;
        case 10:
            g.cue("win2bank.wav");
            pay_step(m);
            c.show_bank_win_credits();
            break;
        default:
            break;
        }
        if (c.pay_phase < 10) c.pay_phase += 1;
        update_payout_percent(m);
        return;
    }
    const int phase = c.end_phase;
    c.end_phase += 1;
    switch (phase) {
    case 0:
        g.cue("winner.wav");
        break;
    case 1: case 3: case 5: case 7:
        c.displayline->set_text("");
        break;
    case 2: case 4: case 6: case 8:
        c.show_bank_and_credits();
        break;
    case 9:
        c.pay_phase = 1;
        c.end_phase = 0;
        c.wintobank->disable();
        c.show_bank_and_credits();
        if (m.credits > 0.10f) c.start->enable();
        // after a win streak or a jackpot the repeat chance follows, and
        // arms start at its own end
        if (m.award_name == "winstreak" || m.award_name == "jackpot") {
            c.start_repeatchance->enable();
            c.start->disable();
        }
        break;
    default:
        break;
    }
}

}  // namespace scorvix
