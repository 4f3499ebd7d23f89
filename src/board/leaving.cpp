// The end of a feature game: the lose sequence that darkens the ladders,
// the extra life that saves a lost gamble once, the exit sequence that
// rounds the prize up to whole pounds and hands it to the cabinet, the
// bonus win that does the rounding, and the jackpot finale.
#include <array>
#include <string>

#include "awards/exchange.h"
#include "awards/hilo.h"
#include "board/board.h"
#include "cabinet/cabinet.h"
#include "runtime/game.h"
#include "runtime/money.h"

namespace scorvix {

namespace {

void disarm(Widget* w, const char* image) {
    w->disable();
    w->show(image);
}

// The cabinet's reels show the pay-table line that pays the rung's value.
void show_prize_line(Game& g, int rung) {
    static constexpr std::array<std::array<const char*, 3>, 12> kLines = {{
        {nullptr, nullptr, nullptr},
        {"icp", "scb", "icp"},
        {"pbs", "mbb", "mbs"},
        {"pgi", "pgi", "pgi"},
        {"bmb", "bmp", "bmp"},
        {"cpb", "cpb", "cpb"},
        {"bsm", "bsm", "bsm"},
        {"bbm", "bbm", "bbm"},
        {"pbs", "pbs", "pbs"},
        {"mbs", "mbs", "mbs"},
        {"mbb", "mbb", "mbb"},
        {"gic", "gic", "gic"},
    }};
    if (rung < 1 || rung > 11) return;
    Cabinet& c = cabinet(g);
    for (int r = 1; r <= 3; ++r) c.reel[r]->show(kLines[static_cast<std::size_t>(rung)][static_cast<std::size_t>(r - 1)]);
}

// The rung whose cash value is `amount` (11 for the jackpot); 0 for none.
int rung_of(float amount) {
    for (int k = 1; k <= 11; ++k)
        if (amount == rung_value(k)) return k;
    return 0;
}

// The eight buttons and the bonus panel of the finale, all lit or all dark.
void finale_buttons(Board& b, bool lit) {
    const char* suffix = lit ? "light" : "dark";
    const std::array<std::pair<Widget*, const char*>, 8> buttons = {{
        {b.stopfeature, "stoppic"},
        {b.shotbutton, "shotspic"},
        {b.featurebutton, "featurepic"},
        {b.cashbutton, "cashpic"},
        {b.exchangebutton, "exchangepic"},
        {b.collect, "collectpic"},
        {b.hibutton, "hipic"},
        {b.lobutton, "lopic"},
    }};
    for (const auto& [w, family] : buttons) w->show(std::string(family) + suffix);
    b.qpanel->show(lit ? "qpanellight" : "qpaneldark");
}

// The arrows in a chequer: on odd rungs the features arrow, on even rungs
// the shots arrow, or the other way round.
void finale_arrows(Board& b, bool odd_features) {
    for (int k = 1; k <= 10; ++k) {
        const bool features_lit = (k % 2 == 1) == odd_features;
        b.cf[k]->show(features_lit ? "arrow_light" : "arrow_dark");
        b.cs[k]->show(features_lit ? "arrow_dark" : "arrow_light");
    }
}

}  // namespace

void play_game_over_cue(Game& g) {
    switch (g.draw(3)) {
    case 1: g.cue("gameover.wav"); break;
    case 2: g.cue("gameover1.wav"); break;
    default: g.cue("gameover2.wav"); break;
    }
}

void traildown_tick(Game& g) {
    Board& b = board(g);
    const int k = b.ladder_pos;
    if (k < 1 || k > 10) {
        b.ladder_pos -= 1;
        return;
    }
    light_rung(b, Ladder::Shots, k, false);
    light_rung(b, Ladder::Features, k, false);
    light_rung(b, Ladder::Cash, k, false);
    b.cf[k]->show("arrow_dark");
    b.cs[k]->show("arrow_dark");
    if (k == 7) b.qpanel->show("qpaneldark");
    if (k == 1)
        b.traildown->disable();
    else
        b.ladder_pos -= 1;
}

void savedbyextra_tick(Game& g) {
    Board& b = board(g);
    const int step = b.award_step;
    switch (step) {
    case 1:
        play_game_over_cue(g);
        b.displayline->set_text("      * GAME OVER *");
        b.stopfeature->disable();
        b.featurebutton->disable();
        b.cashbutton->disable();
        b.shotbutton->disable();
        break;
    case 18: case 26: case 30: case 32: case 34: case 36: case 38: case 40: case 42:
    case 44: case 46: case 48:
        b.displayline->set_text("   SAVED BY EXTRA LIFE");
        b.el->hide();
        break;
    case 25:
        g.cue("lucky2.wav");
        b.displayline->set_text("      * EXTRA LIFE *");
        break;
    case 27: case 29: case 31: case 33: case 35: case 37: case 39: case 41: case 43:
    case 45: case 47: case 49:
        b.displayline->set_text("");
        b.el->unhide();
        break;
    case 50:
        b.qpanel->show("qpaneldark");
        b.displayline->set_text("    * CONTINUE GAME *");
        b.el->hide();  // the extra life is used up
        take_button(b).enable();
        arm_gamble_buttons(b);
        check_exchange(g);
        // The next announcement of this game starts from its first step.
        b.award_step = 0;
        b.hitimer->enable();
        b.savedbyextra->disable();
        return;
    default:
        break;
    }
    b.award_step = step + 1;
}

void exittimer_tick(Game& g) {
    Board& b = board(g);
    MachineState& m = g.state;
    stop_exchange_flash(g);
    if (m.win == 0.0f) b.traildown->enable();
    if (m.win > 0.0f && b.exit_step == 1) {
        g.cue("win.wav");
        b.displayline->set_text("    YOU HAVE WIN " + money_text(m.win));
    }
    b.collect->disable();
    disarm(b.exchangebutton, "exchangepicdark");
    disarm(b.stopfeature, "stoppicdark");
    disarm(b.featurebutton, "featurepicdark");
    disarm(b.cashbutton, "cashpicdark");
    disarm(b.shotbutton, "shotspicdark");

    // A win with pence is topped up to the next whole pound by the bonus win.
    const std::string text = money_text(m.win);
    const std::string pence = text.substr(text.size() - 2);
    if (pence != "00") {
        b.exit_step = 1;
        m.belt_counter = static_cast<float>(std::stoi(pence));
        while (m.belt_counter < 100.0f) {
            add_money(m.bonus_cash, 0.05f);
            m.belt_counter += 5.0f;
        }
        b.exittimer->disable();
        b.bonus_win->enable();
        return;
    }

    bool closing = false;
    switch (b.exit_step) {
    case 1: case 3: case 5: case 7: case 9: case 11: case 13:
        b.displayline->set_text("");
        break;
    case 2: case 4: case 6: case 8: case 10: case 12: case 14:
        b.displayline->set_text(m.win > 0.0f ? "    YOU HAVE WON " + money_text(m.win)
                                             : std::string("      * L O S E R *"));
        break;
    case 15:
        closing = true;
        break;
    default:
        break;
    }
    // The line of the prize paid: ladder_pos is not the paid rung after a
    // lost game or a shots game, so the rung comes from the win itself.
    if (m.win > 0.0f) show_prize_line(g, rung_of(m.win));
    if (closing) {
        if (m.win > 0.0f) cabinet(g).wintobank->enable();
        close_board(g, false);
        return;
    }
    b.exit_step += 1;
}

void bonus_win_tick(Game& g) {
    Board& b = board(g);
    MachineState& m = g.state;
    switch (b.exit_step) {
    case 1:
        b.displayline->set_text("    YOU HAVE WON " + money_text(m.win));
        break;
    case 4:
        b.displayline->set_text("      * BONUS WIN *");
        g.cue("bonuswin.wav");
        break;
    case 8:
        b.displayline->set_text("         * " + money_text(m.bonus_cash) + " *");
        g.cue("win.wav");
        break;
    case 12: {
        g.cue("win.wav");
        float total = m.win;
        add_money(total, m.bonus_cash);
        b.displayline->set_text("    " + money_text(m.win) + " + " + money_text(m.bonus_cash) + " IS " +
                                money_text(total));
        break;
    }
    case 16:
        add_money(m.win, m.bonus_cash);
        m.bonus_cash = 0.0f;
        b.exit_step = 1;
        b.exittimer->enable();
        b.bonus_win->disable();
        return;
    default:
        break;
    }
    b.exit_step += 1;
}

void flashing_lights_tick(Game& g) {
    Board& b = board(g);
    const int k = b.chase_step;
    if (k == 1) {
        light_rung(b, Ladder::Cash, 11, true);
        light_rung(b, Ladder::Cash, 1, true);
    } else if (k >= 2 && k <= 11) {
        light_rung(b, Ladder::Features, 12 - k, true);
        light_rung(b, Ladder::Shots, 12 - k, true);
        light_rung(b, Ladder::Cash, k, true);
    } else if (k >= 12 && k <= 21) {
        light_rung(b, Ladder::Features, k - 11, false);
        light_rung(b, Ladder::Shots, k - 11, false);
        light_rung(b, Ladder::Cash, 23 - k, false);
    } else if (k == 22) {
        light_rung(b, Ladder::Cash, 11, false);
        light_rung(b, Ladder::Cash, 1, false);
    }
    if (b.finale_phase == 5) {
        b.displayline->blink = true;
        b.cashpotbox->blink = true;
        finale_buttons(b, true);
        finale_arrows(b, true);
    } else if (b.finale_phase == 10) {
        b.displayline->blink = false;
        b.cashpotbox->blink = false;
        finale_buttons(b, false);
        finale_arrows(b, false);
    }
    if (b.chase_step >= 22) {
        b.chase_step = 1;
        b.finale_cycle += 1;
    } else {
        b.chase_step += 1;
    }
    b.finale_phase = b.finale_phase >= 10 ? 1 : b.finale_phase + 1;
    if (b.finale_cycle >= 8) {
        b.chase_step = b.finale_cycle = b.finale_phase = 1;
        cabinet(g).wintobank->enable();
        close_board(g, false);
    }
}

}  // namespace scorvix
