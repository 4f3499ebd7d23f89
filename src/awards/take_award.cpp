// Taking cash or a feature on the board. Cash goes to the exit sequence; a
// feature is announced (TAKEN, then GET READY closing in three times) and
// handed to the cabinet's reels or to a game on the board; the jackpot
// square gives the jackpot repeater.
#include "awards/take_award.h"

#include "awards/climb.h"
#include "awards/exchange.h"
#include "board/board.h"
#include "cabinet/cabinet.h"
#include "runtime/game.h"

namespace scorvix {

namespace {

// A take ends the offer for good: the climb stops on the rung won, and
// nothing can be gambled or exchanged in the middle of the award.
void leave_offer(Game& g) {
    Board& b = board(g);
    settle_climb(g);
    stop_exchange_flash(g);
    b.hitimer->disable();
    b.hibutton->disable();
    b.lobutton->disable();
    b.exchangebutton->disable();
}

void show(Board& b, const char* text) { b.displayline->set_text(text); }

// The texts of the announcement shared by every feature: the GET READY
// arrows close in three times.
const char* get_ready_text(int step) {
    switch ((step - 10) % 4) {
    case 0: return "    >    GET READY    <";
    case 1: return "     >   GET READY   <";
    case 2: return "      >  GET READY  <";
    default: return "       > GET READY <";
    }
}

const char* taken_text(int rung) {
    switch (rung) {
    case 1: return "     TAKEN BAR SPINNER";
    case 2: return "     TAKEN MONEY BELT";
    case 3: return "      TAKEN CASH POT";
    case 4: return "     TAKEN FAST CASH";
    case 5: return "     TAKEN REEL SKILL";
    case 6: return "     TAKEN PICK A WIN";
    case 7: return "      TAKEN WIN SPINS";
    case 8: return "   TAKEN SUPER MONEY BELT";
    case 9: return "     TAKEN LET'S SPIN";
    default: return "      TAKEN WIN STREAK";
    }
}

// The timer that plays the feature of a rung once it has been announced:
// the cabinet's start_barspinner, moneybelttimer, start_reelskill,
// start_pickawin, start_winspins, rollem or start_winstreak (the reels play
// the feature), or the board's cashpot_effect or fastcash (the board plays
// it).
Timer* feature_player(Game& g, int rung) {
    Cabinet& c = cabinet(g);
    switch (rung) {
    case 1: return c.start_barspinner;
    case 2: case 8: return c.moneybelttimer;
    case 3: return board(g).cashpot_effect;
    case 4: return board(g).fastcash;
    case 5: return c.start_reelskill;
    case 6: return c.start_pickawin;
    case 7: return c.start_winspins;
    case 9: return c.rollem;
    case 10: return c.start_winstreak;
    default: return nullptr;
    }
}

// The board closes and the cabinet plays the feature on its reels.
void to_the_reels(Game& g, Timer* player) {
    player->enable();
    close_board(g, /*handed_over=*/true);
}

void hand_off(Game& g, Board& b, int rung, Timer* self) {
    MachineState& m = g.state;
    self->disable();
    Timer* player = feature_player(g, rung);
    if (!player) return;  // only rungs 1 to 10 are announced
    Cabinet& c = cabinet(g);
    switch (rung) {
    case 1:
        show(b, "     * BAR STEPPER *");
        m.win = 0.0f;
        m.award_name = "barspinner";
        to_the_reels(g, player);
        break;
    case 2:
        show(b, "      * MONEY BELT *");
        m.award_name = "moneybelt";
        to_the_reels(g, player);
        break;
    case 3:
        show(b, "       * CASHPOT *");
        m.win = 0.0f;
        player->enable();
        break;
    case 4:
        // The display keeps its last GET READY frame.
        m.award_name = "fastcash";
        b.stopfeature->enable();
        m.win = 0.0f;
        b.ladder_pos = 0;
        b.fastcash_speed = 1;
        b.fastcash_step = 1;
        cash_ladder_dark(b);
        player->enable();
        g.cue("fastcash.wav");
        break;
    case 5:
        show(b, "      * REEL SKILL *");
        m.win = 0.0f;
        to_the_reels(g, player);
        break;
    case 6:
        m.pickawin_flag = false;
        show(b, "      * PICK A WIN *");
        m.win = 0.0f;
        m.award_name = "pickawin";
        m.pickawin_count = 5;
        // the stopper is armed by the cabinet as each pick starts: before
        // the first there is no prize to keep
        to_the_reels(g, player);
        break;
    case 7:
        show(b, "       * WINSPINS *");
        m.win = 0.0f;
        m.winspins_left = 3;
        m.award_name = "winspins";
        player->enable();
        c.start->disable();
        close_board(g, true);
        break;
    case 8:
        show(b, "   * SUPER MONEY BELT *");
        show(b, "");
        m.award_name = "supermoneybelt";
        to_the_reels(g, player);
        break;
    case 9:
        show(b, "       * SPIN'EM *");
        m.win = 0.0f;
        c.stopper->enable();
        to_the_reels(g, player);
        break;
    default:
        show(b, "    NOW WERE STREAKING");
        m.win = 0.0f;
        m.award_name = "winstreak";
        to_the_reels(g, player);
        break;
    }
}

// One tick of the announcement of the feature on `rung`, stepping the
// board's award_step.
void announce_tick(Game& g, int rung, Timer* self) {
    Board& b = board(g);
    const int step = b.award_step;
    switch (step) {
    case 1:
        show(b, taken_text(rung));
        break;
    case 10: case 11: case 12: case 13:
    case 14: case 15: case 16: case 17:
    case 18: case 19: case 20: case 21:
        show(b, get_ready_text(step));
        break;
    case 22:
        b.award_step = 0;
        hand_off(g, b, rung, self);  // may close the board
        return;
    default:
        break;
    }
    // The cash pot's counter blinks, and the cash ladder flashes for fast
    // cash, with the arrows.
    const bool on = step == 10 || step == 14 || step == 18;
    const bool off = step == 12 || step == 16 || step == 20;
    if (rung == 3 && (on || off)) b.cashpotbox->blink = on;
    if (rung == 4 && on) cash_ladder_lit(b);
    if (rung == 4 && off) cash_ladder_dark(b);
    b.award_step = step + 1;
}

}  // namespace

void award_cash(Game& g) {
    Board& b = board(g);
    MachineState& m = g.state;
    g.cue("winner.wav");
    leave_offer(g);
    b.stopfeature->disable();
    b.collect->disable();
    const int p = b.ladder_pos;
    if (p >= 1 && p <= 11) m.win = rung_value(p);
    if (p == 11) {
        start_jackpot_repeater(g);
        return;
    }
    b.exittimer->enable();
}

void award_feature(Game& g) {
    Board& b = board(g);
    g.cue("select.wav");
    leave_offer(g);
    const int p = b.ladder_pos;
    if (p == 11) {
        start_jackpot_repeater(g);
        return;
    }
    if (Timer* t = award_timer(b, p)) {
        b.award_step = 0;  // the announcement always runs its full count
        t->enable();
    }
}

void start_jackpot_repeater(Game& g) {
    Board& b = board(g);
    MachineState& m = g.state;
    leave_offer(g);
    b.hibutton->show("hipicdark");
    b.lobutton->show("lopicdark");
    features_ladder_dark(b);
    cash_ladder_dark(b);
    shots_ladder_dark(b);
    b.featurebutton->disable();
    b.featurebutton->show("featurepicdark");
    b.cashbutton->disable();
    b.cashbutton->show("cashpicdark");
    b.shotbutton->disable();
    b.shotbutton->show("shotspicdark");
    b.butflash->disable();
    m.award_name = "jackpot";
    show(b, "   * JACKPOT REPEATER *");
    g.cue("jackpot.wav");
    b.flashing_lights->enable();
}

void start_barstepper_tick(Game& g) { announce_tick(g, 1, board(g).start_barstepper); }
void start_moneybelt_tick(Game& g) { announce_tick(g, 2, board(g).start_moneybelt); }
void start_cashpot_tick(Game& g) { announce_tick(g, 3, board(g).start_cashpot); }
void start_fastcash_tick(Game& g) { announce_tick(g, 4, board(g).start_fastcash); }
void start_reelskill_tick(Game& g) { announce_tick(g, 5, board(g).start_reelskill); }
void start_pickawin_tick(Game& g) { announce_tick(g, 6, board(g).start_pickawin); }
void start_winspins_tick(Game& g) { announce_tick(g, 7, board(g).start_winspins); }
void start_supermoneybelt_tick(Game& g) { announce_tick(g, 8, board(g).start_supermoneybelt); }
void start_letsspin_tick(Game& g) { announce_tick(g, 9, board(g).start_letsspin); }
void start_winstreak_tick(Game& g) { announce_tick(g, 10, board(g).start_winstreak); }

}  // namespace scorvix
