// The take buttons: between gambles the player takes the cash, the feature
// or the shots of the rung reached on the ladder stood on. Also the stop and
// collect buttons of the games played on the board.
#include <string>

#include "awards/bonus_shock.h"
#include "awards/climb.h"
#include "awards/exchange.h"
#include "awards/fast_cash.h"
#include "awards/shots.h"
#include "awards/take_award.h"
#include "board/board.h"
#include "runtime/game.h"
#include "runtime/money.h"

namespace scorvix {

namespace {

// A take ends the gambling for this game: the offer stops, a climb still
// running ends on the rung won (its win is the prize taken), and nothing
// can be gambled in the middle of the award.
void end_gambling(Game& g, Board& b) {
    settle_climb(g);
    b.hitimer->disable();
    b.hibutton->show("hipicdark");
    b.lobutton->show("lopicdark");
    b.hibutton->disable();
    b.lobutton->disable();
}

void disarm(Widget* w, const char* image) {
    w->disable();
    w->show(image);
}

}  // namespace

void cashbutton_pressed(Game& g) {
    Board& b = board(g);
    end_gambling(g, b);
    b.displayline->set_text("      * TAKEN CASH *");
    disarm(b.featurebutton, "featurepicdark");
    disarm(b.cashbutton, "cashpiclight");
    disarm(b.shotbutton, "shotspicdark");
    features_ladder_dark(b);
    shots_ladder_dark(b);
    cash_ladder_dark(b);
    show_cash_ladder(b);
    award_cash(g);
}

void featurebutton_pressed(Game& g) {
    Board& b = board(g);
    stop_exchange_flash(g);
    g.cue("winner.wav");
    cash_ladder_dark(b);
    shots_ladder_dark(b);
    b.invincible_timer->disable();
    end_gambling(g, b);
    disarm(b.featurebutton, "featurepiclight");
    disarm(b.exchangebutton, "exchangepicdark");
    features_ladder_dark(b);
    light_feature_rung(b);
    award_feature(g);
}

void shotbutton_pressed(Game& g) {
    Board& b = board(g);
    g.cue("winner.wav");
    b.displayline->set_text("      * TAKEN SHOTS *");
    b.invincible_timer->disable();
    end_gambling(g, b);
    disarm(b.featurebutton, "featurepicdark");
    disarm(b.cashbutton, "cashpicdark");
    disarm(b.shotbutton, "shotspiclight");
    disarm(b.exchangebutton, "exchangepicdark");
    stop_exchange_flash(g);
    features_ladder_dark(b);
    cash_ladder_dark(b);
    shots_ladder_dark(b);
    show_shots_ladder(b);
    begin_shots(g);
}

void begin_shots(Game& g) {
    Board& b = board(g);
    MachineState& m = g.state;
    // Shots taken while the climb's light is on its way to the jackpot
    // square are taken on the jackpot itself, as cash or a feature is there:
    // the shots ladder has no eleventh rung to shoot from.
    if (b.ladder_pos >= 11) {
        m.win = 15.0f;
        start_jackpot_repeater(g);
        return;
    }
    m.award_name = "shots";
    b.stopfeature->disable();
    cash_ladder_dark(b);
    b.collect->unhide();
    b.collect->disable();
    b.award_step = 0;  // the announcement always runs its full count
    b.start_shots->enable();
}

// The stop button plays the shots game, the bonus shock and fast cash by
// `award_name`; any other name only disarms the button. It disarms itself
// first, so a second press in the same tick is ignored.
void stopfeature_pressed(Game& g) {
    Board& b = board(g);
    b.stopfeature->disable();
    g.cue("select.wav");
    const std::string& game = g.state.award_name;
    if (game == "shots") shots_stop_pressed(g);
    else if (game == "fastcash") fastcash_stop_pressed(g);
    else if (bonus_shock_running(g)) shock_stop_pressed(g);
}

// Collect takes the prize of the shot that waits. The shots stop at once:
// left armed until the exit's first tick, stop could fire a new shot that
// replaces the prize collected.
void collect_pressed(Game& g) {
    Board& b = board(g);
    b.arrowscroll->disable();
    b.collect->disable();
    b.stopfeature->disable();
    b.shots_timer->disable();
    b.exchangebutton->disable();
    g.cue("winner.wav");
    b.displayline->set_text("    YOU HAVE WIN " + money_text(g.state.win));
    b.hitimer->disable();
    cash_ladder_dark(b);
    features_ladder_dark(b);
    shots_ladder_dark(b);
    set_rung_from_win(g);
    b.exittimer->enable();
}

}  // namespace scorvix
