// The repeat chance: after the payment of a win streak or a jackpot the
// display flips between NO and YES; the player's stopper press asks it to
// settle, and the rules decide which side it may settle on.
#include "trail/repeat_chance.h"

#include "cabinet/cabinet.h"
#include "runtime/game.h"
#include "runtime/money.h"

namespace scorvix {

namespace {

constexpr float kRepeatCost = 0.25f;

// Whether the flip may settle on the side showing now.
bool settles_now(Game& g) {
    Cabinet& c = cabinet(g);
    const MachineState& m = g.state;
    const bool yes = c.repeat_answer;
    if (m.award_name == "winstreak") return yes == (m.streak_total <= 10.00f);  // on the cent grid
    if (m.award_name == "jackpot") {
        // A repeat costs a play: without 0.25 in credits it cannot be had.
        if (m.credits < kRepeatCost - 0.005f) return !yes;
        const float p = m.payout_percent;
        if (p <= 75.0f) return yes == (c.jackpot_repeats < 3);
        if (p <= 100.0f) return true;
        return !yes;  // above 100, however far
    }
    return true;
}

}  // namespace

void start_repeatchance_tick(Game& g) {
    Cabinet& c = cabinet(g);
    c.transfer->disable();
    c.displayline->set_text("       REPEAT CHANCE");
    switch (nearest_index(c.repeat_intro_step, 0, 10)) {
    case 0:
        g.cue("lucky2.wav");
        break;
    case 2: case 4: case 6: case 8:
        c.displayline->blink = true;
        break;
    case 10:
        // The stopper is armed by the flip's first tick, once a side shows.
        c.yes_no->enable();
        g.cue("startup.wav");
        c.start_repeatchance->disable();
        c.repeat_intro_step = 0;
        return;
    default:
        c.displayline->blink = false;
        break;
    }
    c.repeat_intro_step += 1;
}

void yes_no_tick(Game& g) {
    Cabinet& c = cabinet(g);
    if (c.repeat_stop && settles_now(g)) {
        c.yes_no->disable();
        settle_repeat_chance(g);
        return;
    }
    c.repeat_phase = c.repeat_phase >= 2 ? 1 : c.repeat_phase + 1;
    if (c.repeat_phase == 1) {
        c.displayline->set_text("       REPEAT CHANCE    NO");
        c.repeat_answer = false;
    } else {
        c.displayline->set_text("YES    REPEAT CHANCE");
        c.repeat_answer = true;
    }
    if (!c.repeat_stop) c.stopper->enable();
}

void settle_repeat_chance(Game& g) {
    Cabinet& c = cabinet(g);
    MachineState& m = g.state;
    if (m.award_name == "jackpot") {
        if (c.repeat_answer) {
            g.cue("lucky.wav");
            add_money(m.credits, -kRepeatCost);
            c.show_bank_and_credits();
            g.pause(c.pause_seconds);
            m.win = 15.00f;
            c.wintobank->enable();  // its end brings the repeat chance again
            c.jackpot_repeats += 1;
        } else {
            g.cue("badhold.wav");
            c.show_bank_and_credits();
            c.stopper->disable();
            c.start->enable();
            c.jackpot_repeats = 0;
        }
    } else if (m.award_name == "winstreak") {
        if (c.repeat_answer) {
            g.cue("lucky.wav");
            c.start_winstreak->enable();
        } else {
            g.cue("badhold.wav");
            c.show_bank_and_credits();
            c.stopper->disable();
            c.start->enable();
        }
    }
    g.pause(c.pause_seconds);
    c.repeat_stop = false;
    c.transfer->enable();
}

bool stop_repeat_chance(Game& g) {
    Cabinet& c = cabinet(g);
    if (!c.yes_no->enabled) return false;
    c.repeat_stop = true;
    c.stopper->show("stoppicdark");
    c.stopper->disable();
    return true;
}

}  // namespace scorvix
