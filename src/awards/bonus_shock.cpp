// The bonus shock: the question panel flashes "B O N U S", then shows its
// faces until the stop button takes the one shown. The climb of the won
// gamble runs beside it; HI, LO, the takes and the exchange stay disarmed
// until the stop press, so nothing can be gambled or taken under the shock.
#include "awards/bonus_shock.h"

#include <string>

#include "awards/exchange.h"
#include "awards/hilo.h"
#include "board/board.h"
#include "runtime/game.h"

namespace scorvix {

namespace {

constexpr const char* kShockName = "electricshock";

// The face texts; the skill stop centres a few of them differently.
const char* face_text(int face, bool trueskill) {
    switch (face) {
    case 1: return "    * CHANGE NUMBER *";
    case 2: return "      * EXTRA LIFE *";
    case 3: return trueskill ? "    * EXTRA EXCHANGE *" : "   * EXTRA EXCHANGE *";
    case 4: return trueskill ? "       * LUCKY 7 *" : "      * LUCKY 7 *";
    case 5: return trueskill ? "       * NO LOSE *" : "     * NO LOSE *";
    case 6: return "    * GAME OVER *";
    default: return "";
    }
}

void show_face(Game& g, Board& b, int face, bool trueskill) {
    b.shock_step = face;
    b.qpanel->show("qpaneldark");
    b.qpanel->show("qpanel" + std::to_string(face));
    b.displayline->set_text(face_text(face, trueskill));
    g.cue("ping.wav");
}

void disarm(Widget* w, const char* image) {
    w->disable();
    w->show(image);
}

// The offer resumes: the take of the ladder stood on, HI and LO (never HI
// on 12 nor LO on 1) and the exchange if the player's arrow is lit.
void continue_game(Game& g, Board& b) {
    take_button(b).enable();
    arm_gamble_buttons(b);
    b.hitimer->enable();
    check_exchange(g);
}

// A token face: its cue, a second for the player to see it, the token.
void grant_token(Game& g, Board& b, Widget* token) {
    g.cue("ext_life.wav");
    g.pause(1);
    token->unhide();
    b.stopfeature->disable();
    continue_game(g, b);
}

void game_over(Game& g, Board& b) {
    MachineState& m = g.state;
    if (b.el->visible) {
        // Saved by the extra life; the offer waits for that sequence.
        b.hitimer->disable();
        b.exchangebutton->disable();
        b.award_step = 0;
        b.savedbyextra->enable();
        return;
    }
    b.lobutton->disable();
    b.hibutton->disable();
    cash_ladder_dark(b);
    features_ladder_dark(b);
    shots_ladder_dark(b);
    play_game_over_cue(g);
    b.losegamble->unhide();
    b.losegamble1->unhide();
    m.win = 0.0f;
    b.exittimer->enable();
}

}  // namespace

bool bonus_shock_running(Game& g) { return g.state.award_name == kShockName; }

void start_bonus_shock(Game& g) {
    Board& b = board(g);
    g.state.award_name = kShockName;
    b.displayline->set_text("     *  B O N U S  *");
    g.cue("bonus.wav");
    b.shock_step = 0;
    b.hitimer->disable();
    b.lobutton->show("lopicdark");
    b.hibutton->show("hipicdark");
    // Nothing can be gambled under the shock: the stop press arms HI and LO.
    b.hibutton->disable();
    b.lobutton->disable();
    disarm(b.featurebutton, "featurepicdark");
    disarm(b.cashbutton, "cashpicdark");
    disarm(b.shotbutton, "shotspicdark");
    // Nor exchanged: an exchange would arm a take mid-shock. The stop press
    // looks at the exchange again.
    stop_exchange_flash(g);
    disarm(b.exchangebutton, "exchangepicdark");
    b.start_shock->enable();
}

void start_shock_tick(Game& g) {
    Board& b = board(g);
    // A climb that reached the jackpot square under the flash has started
    // the jackpot: the shock gives way and never arms stop.
    if (!bonus_shock_running(g)) {
        b.start_shock->disable();
        return;
    }
    const int s = b.shock_step;
    b.shock_step = s + 1;
    switch (s) {
    case 0:
        disarm(b.exchangebutton, "exchangepicdark");
        b.qpanel->show("qpanellight");
        b.displayline->set_text("      * B O N U S *");
        g.cue("bonus.wav");
        break;
    case 1: case 3: case 5: case 7: case 9:
        b.qpanel->show("qpaneldark");
        b.displayline->set_text("");
        break;
    case 2: case 4: case 6: case 8:
        b.qpanel->show("qpanellight");
        b.displayline->set_text("      * B O N U S *");
        break;
    case 10:
        if (g.state.invincible) {
            b.shock_trueskill->enable();
            b.shock_timer->disable();
        } else {
            b.shock_timer->enable();
        }
        b.shock_step = 0;
        b.stopfeature->enable();
        b.start_shock->disable();
        break;
    default:
        break;
    }
}

void shock_timer_tick(Game& g) {
    Board& b = board(g);
    b.qpanel->show("qpaneldark");
    int f = g.draw(6);
    while ((f == 2 && b.el->visible) || (f == 4 && b.luckyseven->visible)) f = g.draw(6);
    show_face(g, b, f, false);
}

void shock_trueskill_tick(Game& g) {
    Board& b = board(g);
    show_face(g, b, b.shock_step >= 5 || b.shock_step < 1 ? 1 : b.shock_step + 1, true);
}

void shock_stop_pressed(Game& g) {
    Board& b = board(g);
    g.state.award_name.clear();
    b.shock_timer->disable();
    b.shock_trueskill->disable();
    switch (b.shock_step) {
    case 1:  // CHANGE NUMBER: the dice hands the player an easy number
        g.cue("ext_life.wav");
        g.pause(1);
        start_change_number(g);
        break;
    case 2: grant_token(g, b, b.el); break;
    case 3: continue_game(g, b); break;  // EXTRA EXCHANGE
    case 4: grant_token(g, b, b.luckyseven); break;
    case 5: grant_token(g, b, b.nolose); break;
    case 6: game_over(g, b); break;
    default:
        // The stop came before any face was shown: the game goes on.
        continue_game(g, b);
        break;
    }
}

}  // namespace scorvix
