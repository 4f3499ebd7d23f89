// Award spins on the reels: win streak, pick a win, win spins and bar
// spinner land a line chosen beforehand; let's spin rolls all three reels
// down the band together until the stopper stops them.
#include "cabinet/award_spins.h"

#include <cmath>

#include "cabinet/cabinet.h"
#include "cabinet/paytable.h"
#include "cabinet/play.h"
#include "cabinet/reel_band.h"
#include "runtime/game.h"
#include "runtime/money.h"

namespace scorvix {

namespace {

struct AwardLine {
    Array1<std::string_view, 3> symbol;
    float prize;
};

// Win streak, pick a win and win spins. Their prizes are the award's own,
// not the pay table's.
constexpr AwardLine kAwardLines[8] = {
    {},
    {{"", "cherry", "cherry", "cherry"}, 1.00f},
    {{"", "gbar", "rbar", "ybar"}, 2.00f},
    {{"", "melon", "melon", "melon"}, 3.00f},
    {{"", "grape", "grape", "grape"}, 1.60f},
    {{"", "gbar", "gbar", "gbar"}, 5.00f},
    {{"", "ybar", "ybar", "ybar"}, 5.00f},
    {{"", "rbar", "rbar", "rbar"}, 8.00f},
};
constexpr int kWinSpinsLines = 8;  // line 8 lands nothing

// Bar spinner: paid by the pay table once the line is scored.
constexpr Array1<std::string_view, 3> kBarLines[7] = {
    {},
    {"", "rbar", "rbar", "ybar"},
    {"", "ybar", "ybar", "gbar"},
    {"", "gbar", "ybar", "rbar"},
    {"", "gbar", "gbar", "gbar"},
    {"", "ybar", "ybar", "ybar"},
    {"", "rbar", "rbar", "rbar"},
};

// A line of 1..valid, drawn by the bands; a gap keeps the last line only
// when this award has such a line (award_line is shared by three awards).
int choose_line(Game& g, int last, LineDraw d, int valid) {
    if (d.n > 0) return g.draw(d.n);
    if (last >= 1 && last <= valid) return last;
    return g.draw(d.gap_n);
}

// Reel r shows `symbol` on the line, in the window of its first stop. A line
// that lands nothing leaves the symbol as it was, and the reel shows it
// again rather than the last frame of the spin.
void land(Game& g, int r, std::string_view symbol, std::string_view image = {}) {
    Widget& reel = *cabinet(g).reel[r];
    MachineState& m = g.state;
    const int stop = first_stop_of(symbol);
    if (symbol.empty() || stop == 0) {
        const ReelStop& here = reel_stop(m.reel_pos[r]);
        if (here.symbol == m.line_symbol[r])
            reel.show(here.image);
        else if (const int s = first_stop_of(m.line_symbol[r]); s != 0)
            reel.show(reel_stop(s).image);
        return;
    }
    reel.show(image.empty() ? reel_stop(stop).image : image);
    m.line_symbol[r] = std::string(symbol);
}

std::string_view award_symbol(int line, int r) {
    return line >= 1 && line <= 7 ? kAwardLines[line].symbol[r] : std::string_view{};
}

void begin_spin(Cabinet& c) {
    c.start->disable();
    c.spin_step = 1;
    c.spinreel[1]->enable();
}

void next_reel(Cabinet& c, int r) {
    if (r < 3) c.spinreel[r + 1]->enable();
}

void winstreak_stop(Game& g, int r) {
    Cabinet& c = cabinet(g);
    MachineState& m = g.state;
    land(g, r, award_symbol(c.award_line, r));
    next_reel(c, r);
    if (r < 3) return;
    m.win = award_line_prize(c.award_line);
    add_money(m.streak_total, m.win);  // on the cent grid: 10.00 is compared exactly
    c.wintobank->enable();
}

void pickawin_stop(Game& g, int r) {
    Cabinet& c = cabinet(g);
    MachineState& m = g.state;
    land(g, r, award_symbol(m.pickawin_target, r));
    next_reel(c, r);
    if (r < 3) return;
    m.win = award_line_prize(m.pickawin_target);
    c.pickawin_picks += 1;
    if (!m.pickawin_flag && m.pickawin_count > 0) {
        c.start_pickawin->enable();
        return;
    }
    // The prize standing is paid. Start stays disarmed until the payment's
    // own end arms it: a play started now would clear the prize.
    c.transfer->enable();
    c.stopper->disable();
    c.wintobank->enable();
    m.pickawin_flag = false;
    c.pickawin_picks = 0;
}

void winspins_stop(Game& g, int r) {
    Cabinet& c = cabinet(g);
    MachineState& m = g.state;
    land(g, r, award_symbol(c.award_line, r));
    next_reel(c, r);
    if (r < 3) return;
    const float total = static_cast<float>(c.winspins_total) + award_line_prize(c.award_line);
    c.winspins_total = static_cast<int>(std::nearbyint(total));  // halves to the even number
    c.displayline->set_text("       WIN " + money_text(static_cast<float>(c.winspins_total)));
    m.winspins_left -= 1;
    if (m.winspins_left <= 0) {
        c.transfer->enable();
        c.stopper->disable();
        m.win = static_cast<float>(c.winspins_total);
        c.winspins_total = 0;
        c.wintobank->enable();
    } else {
        c.start_winspins->enable();
    }
    update_payout_percent(m);
}

void barspinner_stop(Game& g, int r) {
    Cabinet& c = cabinet(g);
    const int line = c.award_line;
    const std::string_view symbol = line >= 1 && line <= 6 ? kBarLines[line][r] : std::string_view{};
    land(g, r, symbol, r == 3 && symbol == "gbar" ? "cbm" : "");
    next_reel(c, r);
    if (r == 3) score_line(g);  // the pay table's prize, through the win sequence
}

}  // namespace

LineDraw pick_a_win_draw(float p) {
    if (p >= 0.0f && p <= 75.0f) return {7, 7};
    if (p >= 76.0f && p <= 80.0f) return {6, 6};
    if (p >= 81.0f && p <= 90.0f) return {4, 4};
    if (p > 90.0f) return {3, 3};
    if (p > 80.0f) return {0, 6};
    return {0, 7};  // between 75 and 76, or below 0
}

LineDraw bar_spinner_draw(float p) {
    if (p >= 0.0f && p <= 75.0f) return {6, 6};
    if (p >= 76.0f && p <= 85.0f) return {5, 5};
    if (p > 85.0f) return {4, 4};
    return {0, 6};  // between 75 and 76, or below 0
}

LineDraw win_spins_draw(float p) {
    if (p < 70.0f) return {8, 8};
    if (p >= 70.1f && p <= 80.0f) return {6, 6};
    if (p > 80.0f && p <= 82.0f) return {4, 4};
    if (p >= 82.1f && p <= 90.0f) return {3, 3};
    if (p > 90.1f) return {2, 2};
    if (p < 70.1f) return {0, 8};
    if (p < 82.1f) return {0, 4};
    return {0, 3};  // above 90 up to 90.1
}

float award_line_prize(int line) { return line >= 1 && line <= 7 ? kAwardLines[line].prize : 0.0f; }

void start_win_streak_spin(Game& g) {
    Cabinet& c = cabinet(g);
    c.award_line = g.draw(7);
    begin_spin(c);
}

void start_pick_a_win_spin(Game& g) {
    Cabinet& c = cabinet(g);
    MachineState& m = g.state;
    c.displayline->set_text("     S P I N N I N G");
    c.transfer->disable();
    m.pickawin_target = static_cast<std::int16_t>(choose_line(g, m.pickawin_target, pick_a_win_draw(m.payout_percent), 7));
    m.pickawin_count -= 1;
    begin_spin(c);
}

void start_win_spins_spin(Game& g) {
    Cabinet& c = cabinet(g);
    c.holds_offered = false;
    c.award_line = choose_line(g, c.award_line, win_spins_draw(g.state.payout_percent), kWinSpinsLines);
    begin_spin(c);
}

void start_bar_spinner_spin(Game& g) {
    Cabinet& c = cabinet(g);
    c.award_line = choose_line(g, c.award_line, bar_spinner_draw(g.state.payout_percent), 6);
    begin_spin(c);
}

// As reelspin1..3, with the stop at a ninth step: fast goes from step 4 to
// step 9 (5 ticks a reel), slow through every step (9 ticks).
void spinreel_tick(Game& g, int timer) {
    Cabinet& c = cabinet(g);
    Timer& self = *c.spinreel[timer];
    const int step = clamp_index(c.spin_step, 9);
    show_spin_frames(c, timer, (step - 1) % 4 + 1);
    if (step == 4) {
        const int mode = g.state.reelspin_mode;
        if (mode == 1 || (mode == 3 && g.draw(3) == 3)) c.spin_step = 8;
    }
    if (c.spin_step < 9) {
        c.spin_step += 1;
        return;
    }
    self.disable();
    g.cue("reelstop.wav");
    c.spin_step = 1;
    const std::string& award = g.state.award_name;
    if (award == "winstreak")
        winstreak_stop(g, timer);
    else if (award == "pickawin")
        pickawin_stop(g, timer);
    else if (award == "winspins")
        winspins_stop(g, timer);
    else if (award == "barspinner")
        barspinner_stop(g, timer);
}

void rollem_tick(Game& g) {
    Cabinet& c = cabinet(g);
    MachineState& m = g.state;
    // No play may start under the roll, and the stopper is its only way on.
    c.start->disable();
    c.stopper->enable();
    g.cue("dong.wav");
    int p = m.reel_pos[1] - 1;
    if (p < 1) p = 16;
    const ReelStop& s = reel_stop(p);
    for (int r = 1; r <= 3; ++r) {
        m.reel_pos[r] = static_cast<std::int16_t>(p);
        c.reel[r]->show(s.image);
        m.line_symbol[r] = std::string(s.symbol);
    }
}

void reset_award_counters(Game& g) {
    Cabinet& c = cabinet(g);
    c.pickawin_picks = 0;
    g.state.pickawin_flag = false;
    c.winspins_total = 0;
    c.repeat_intro_step = 0;
    c.repeat_stop = false;
    c.jackpot_repeats = 0;
    c.belt_stop = 0;
    c.belt_tick = 0;
    c.bonus_win_step = 1;
}

void stop_reel_roll(Game& g) {
    Cabinet& c = cabinet(g);
    c.stopper->disable();
    c.rollem->disable();
    score_line(g);
}

}  // namespace scorvix
