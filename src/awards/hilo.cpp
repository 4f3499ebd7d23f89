// The hi-lo gamble on the board's dice: the offer that alternates between
// what can be collected and the invitation to gamble, the HI and LO
// presses, and the verdict that climbs a rung or ends the game.
#include "awards/hilo.h"

#include <string>

#include "awards/bonus_shock.h"
#include "awards/climb.h"
#include "awards/exchange.h"
#include "board/board.h"
#include "runtime/game.h"
#include "runtime/money.h"

namespace scorvix {

namespace {

constexpr std::uint32_t kYellow = rgb(255, 255, 0);
constexpr std::uint32_t kBlack = rgb(0, 0, 0);

// What the features ladder offers on the collect step of the offer.
const char* feature_offer_text(int rung) {
    switch (rung) {
    case 1: return "      SEVEN SPINNER";
    case 2: return "        MONEY BELT";
    case 3: return "         CASH POT";
    case 4: return "        FAST CASH";
    case 5: return "        REEL SKILL";
    case 6: return "        PICK A WIN";
    case 7: return "        WIN SPINS";
    case 8: return "     SUPER MONEY BELT";
    case 9: return "        LETS SPIN";
    case 10: return "        WIN STREAK";
    default: return nullptr;
    }
}

void show_lose_labels(Board& b, bool on) {
    b.losegamble->visible = on;
    b.losegamble1->visible = on;
}

// HI lit, LO dark, the LOSE labels up.
void hi_lamp_phase(Board& b) {
    if (b.hibutton->enabled) {
        b.hibutton->show("hipiclight");
        b.hilight->forecolour = kYellow;
        b.lolight->forecolour = kBlack;
        show_lose_labels(b, true);
    }
    b.lobutton->show("lopicdark");
}

void lo_lamp_phase(Board& b) {
    if (b.lobutton->enabled) {
        b.lolight->forecolour = kYellow;
        b.hilight->forecolour = kBlack;
        show_lose_labels(b, false);
        b.lobutton->show("lopiclight");
    }
    b.hibutton->show("hipicdark");
}

void offer_text(Game& g, Board& b) {
    const MachineState& m = g.state;
    const int step = b.offer_step;
    if (step != 1 && step != 5) return;
    const bool collect = step == 1;
    switch (b.active_ladder) {
    case Ladder::Cash:
        b.displayline->set_text(collect ? "       COLLECT " + money_text(m.win) : "     OR HI-LO GAMBLE");
        break;
    case Ladder::Shots:
        b.displayline->set_text(collect ? "      COLLECT " + std::to_string(b.ladder_pos) + " SHOTS"
                                        : "     OR HI-LO GAMBLE");
        break;
    case Ladder::Features:
        if (!collect)
            b.displayline->set_text("      OR HI-LO GAMBLE");
        else if (const char* t = feature_offer_text(b.ladder_pos))
            b.displayline->set_text(t);
        break;
    }
}

// Both presses: the offer stops and the player's guess is locked in until
// the roll has been judged. HI and LO are disarmed here (the climb, the
// extra life or the exchange arms them again), so that a second press
// during the spin or the climb cannot change the guess or start a roll over
// a running one.
void gamble_pressed(Game& g, Board& b, bool hi) {
    b.hitimer->disable();
    b.lobutton->show("lopicdark");
    b.hibutton->show("hipicdark");
    b.featurebutton->disable();
    b.featurebutton->show("featurepicdark");
    b.cashbutton->disable();
    b.cashbutton->show("cashpicdark");
    b.shotbutton->disable();
    b.shotbutton->show("shotspicdark");
    b.exchangebutton->disable();
    b.exchangebutton->show("exchangepicdark");
    b.hibutton->show(hi ? "hipiclight" : "hipicdark");
    b.lobutton->show(hi ? "lopicdark" : "lopiclight");
    b.hibutton->disable();
    b.lobutton->disable();
    b.gamble_choice = hi ? "hi" : "lo";
    roll_gamble(g);
}

}  // namespace

void arm_gamble_buttons(Board& b) {
    b.hibutton->enabled = b.dice_number != 12;
    b.lobutton->enabled = b.dice_number != 1;
}

void offer_gamble(Game& g) {
    Board& b = board(g);
    check_exchange(g);
    b.cashbutton->enable();
    arm_gamble_buttons(b);
    b.hitimer->enable();
    b.displayline->set_text("          HIGHER");
    g.cue("hilo.wav");
}

void hitimer_tick(Game& g) {
    Board& b = board(g);
    switch (b.offer_step) {
    case 1: case 3:
        b.hitimer->set_interval(200);
        hi_lamp_phase(b);
        break;
    case 5: case 7: case 9:
        b.hitimer->set_interval(100);
        hi_lamp_phase(b);
        break;
    case 2: case 4: case 6: case 8: case 10:
        lo_lamp_phase(b);
        break;
    default:
        break;
    }
    // On the jackpot square the offer only names the repeater and stands still.
    if (g.state.win == 15.0f) {
        b.displayline->set_text("     JACKPOT REPEATER");
        return;
    }
    offer_text(g, b);
    b.offer_step = b.offer_step >= 10 ? 1 : b.offer_step + 1;
}

// A press on HI with the dice on 12 (or LO on 1) could never win; it is
// ignored, so it cannot stop the offer without a roll.
void hibutton_pressed(Game& g) {
    Board& b = board(g);
    if (b.dice_number == 12) return;
    gamble_pressed(g, b, true);
}

void lobutton_pressed(Game& g) {
    Board& b = board(g);
    if (b.dice_number == 1) return;
    gamble_pressed(g, b, false);
}

void roll_gamble(Game& g) {
    Board& b = board(g);
    stop_exchange_flash(g);
    b.displayline->set_text(b.gamble_choice == "hi" ? "       GOING HIGHER" : "       GOING LOWER");
    b.previous_number = b.dice_number;
    g.cue("reelspin.wav");
    b.dicespinner->enable();
}

void check_win(Game& g) {
    Board& b = board(g);
    MachineState& m = g.state;
    const bool won = (b.gamble_choice == "hi" && b.dice_number > b.previous_number) ||
                     (b.gamble_choice == "lo" && b.dice_number < b.previous_number);
    if (won) {
        b.hitimer->enable();
        take_button(b).enable();
        g.cue("win.wav");
        b.displayline->set_text("     * W I N N E R *");
        b.first_gamble = false;
        show_lose_labels(b, false);
        clear_arrows(b);
        b.ladder_pos += 1;
        b.luck_draw = g.draw(6);
        if (m.cash_pot < 15.0f && b.luck_draw == 2) add_money(m.cash_pot, 0.25f);
        b.cashpotbox->set_text(money_text(m.cash_pot));
        // The shock holds the exchange until its stop press looks at it.
        const bool shock = b.dice_number == 3 || b.dice_number == 7 || b.dice_number == 11;
        if (shock) start_bonus_shock(g);
        start_climb(g);
        if (!shock) check_exchange(g);
        return;
    }
    if (b.el->visible) {
        // Saved by the extra life. The exchange is looked at again only at
        // the end of that sequence: an exchange meanwhile would share its
        // step counter and hang the board.
        b.hitimer->disable();
        b.exchangebutton->disable();
        b.lobutton->disable();
        b.hibutton->disable();
        b.award_step = 0;
        b.savedbyextra->enable();
        return;
    }
    b.lobutton->disable();
    b.hibutton->disable();
    b.hitimer->disable();
    b.ladder_pos = 10;
    b.traildown->enable();
    play_game_over_cue(g);
    show_lose_labels(b, true);
    m.win = 0.0f;
    b.exittimer->enable();
}

}  // namespace scorvix
