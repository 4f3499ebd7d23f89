// The bank onto the credits, 1.00 at a time: the transfer button and
// "Insert Coin".
#include "cabinet/cabinet.h"
#include "cabinet/play.h"
#include "cabinet/holds.h"
#include "cabinet/payments.h"
#include "runtime/game.h"
#include "runtime/money.h"

namespace scorvix {

void transfer_bank(Game& g) {
    Cabinet& c = cabinet(g);
    MachineState& m = g.state;
    if (m.bank < 1.0f) {
        g.message({"Scorvix",
                   m.credits == 0.0f ? "You have no credits to insert!  Start a new game!"
                                     : "You have no credits to insert!  Continue your game!",
                   DialogIcon::Warning, DialogButtons::Ok, {}});
        return;
    }
    c.transfer_step = 0;
    c.banktocredits->enable();
    c.transfer->show("arrow2");
    // A running spin, payment or nudge arms start at its own end.
    if (ready_for_play(g)) c.start->enable();
    if (m.credits == 0.0f) hold_offer(g);
}

void banktocredits_tick(Game& g) {
    Cabinet& c = cabinet(g);
    MachineState& m = g.state;
    switch (c.transfer_step) {
    case 1: case 2: case 3: case 4:
        g.cue("win2bank.wav");
        add_money(m.bank, -0.25f);
        add_money(m.credits, 0.25f);
        c.show_bank_and_credits();
        break;
    case 5:
        c.banktocredits->disable();
        c.transfer_step = 0;
        // "Insert Coin" has no release to put the arrow back up
        c.transfer->show("arrow1");
        // a start press made before the credits came in disarmed start
        if (m.credits > 0.10f && ready_for_play(g)) c.start->enable();
        return;
    }
    c.transfer_step += 1;
}

}  // namespace scorvix
