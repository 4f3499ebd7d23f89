// The money belt: announced, scrolled one character every 100 ms, stopped
// by the stopper or by itself, aligned on a value, added up, and a prize
// with pence topped up to the next pound by the bonus win.
#include "trail/money_belt.h"

#include <algorithm>
#include <string_view>

#include "cabinet/cabinet.h"
#include "runtime/game.h"
#include "runtime/money.h"
#include "runtime/numbers.h"

namespace scorvix {

namespace {

// Money belts 1..5, then super money belts 1..5.
constexpr std::string_view kBelts[10] = {
    "0.60 0.40 0.80 0.20 1.00 0.60 0.40 0.90 0.60 1.10 0.30 0.20 1.10 0.50 0.80 0.20 2.70 0.60 0.20 0.20 0.20 0.40 2.00 0.20 0.80 0.30 1.00",
    "0.20 0.80 1.00 1.00 0.60 1.00 0.40 0.20 0.40 1.30 0.30 0.40 1.20 0.30 0.80 1.00 1.60 0.40 0.80 0.20 0.40 0.40 2.00 2.20 0.80 0.30 2.00",
    "1.00 0.60 0.20 2.20 0.20 0.40 0.60 1.10 0.80 0.80 0.30 0.20 1.10 0.50 0.80 0.20 1.50 0.20 1.20 1.20 0.40 0.60 2.20 0.20 0.20 0.10 0.80",
    "0.40 0.60 1.20 1.20 0.80 0.20 0.60 1.20 0.80 0.80 0.30 0.20 1.00 0.60 0.60 0.20 0.40 0.20 0.80 0.40 0.80 0.20 1.00 0.20 0.40 0.20 1.00",
    "0.80 0.20 1.60 0.20 0.80 1.20 0.60 0.90 0.20 3.00 0.40 0.40 1.20 0.20 0.80 0.40 0.60 0.80 0.80 0.40 0.80 0.20 0.40 0.20 3.00 0.20 3.00",
    "2.40 1.00 1.80 0.60 1.00 0.60 2.40 0.90 2.60 1.10 1.00 2.20 3.20 1.50 0.60 1.20 3.70 0.60 1.20 1.20 0.80 1.40 2.00 0.20 4.80 1.30 2.00",
    "1.00 1.40 2.00 1.80 1.00 1.60 1.40 0.80 2.40 1.10 0.30 4.20 1.10 1.50 0.80 2.20 3.70 0.60 1.60 1.20 0.60 1.20 2.00 0.20 8.00 1.40 1.00",
    "2.00 1.20 2.20 0.40 2.00 2.60 2.20 0.70 2.00 1.40 1.60 2.00 1.20 3.00 0.60 3.20 3.70 1.60 1.20 1.20 0.80 4.00 1.60 0.20 4.80 1.30 0.20",
    "2.20 1.60 1.40 2.00 1.10 1.60 1.40 0.60 2.20 1.10 0.30 4.20 4.00 1.50 0.80 4.20 3.70 0.60 1.80 1.20 0.80 1.40 2.00 0.20 2.80 1.20 0.80",
    "1.50 1.80 1.80 2.20 1.00 2.60 1.20 0.50 1.60 1.20 2.00 3.20 1.60 2.00 0.60 5.40 1.20 2.60 1.20 1.20 0.60 1.40 2.40 0.20 4.60 2.20 1.00",
};

// The belt is 247 characters long (nine spaces, 27 four-character values and 26 five-space gaps),
// so at tick 221 only 26 characters remain, the width read_values reads.
constexpr int kSelfStopTick = 221;  // the last three values stand at the left

// The belt without its first n characters.
std::string scrolled(const std::string& belt, int n) {
    // A negative count shows the whole belt, and a count at or past the end gives an empty string
    // instead of letting substr throw.
    if (n < 0) n = 0;
    return static_cast<std::size_t>(n) < belt.size() ? belt.substr(static_cast<std::size_t>(n)) : std::string{};
}

// Shows belt_text without its first belt_tick characters; the caller advances belt_tick, so each
// tick moves the belt one character left.
void scroll(Cabinet& c) {
    c.belt_shown = scrolled(c.belt_text, c.belt_tick);
    c.displayline->set_text(c.belt_shown);
}

std::string_view strip_leading(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    return s;
}

// A value as the belt writes it, '.' the decimal point whatever the locale.
float belt_number(std::string_view s) {
    // A slot that does not read as a number counts as 0, so a blank or cut-off value adds nothing
    // to the sum.
    float v = 0.0f;
    return read_number(s, v) ? v : 0.0f;
}

// The three values from the left of the aligned belt.
void read_values(Cabinet& c) {
    // Each round strips the gap, reads four characters as a value and drops them. For example, "
    // 0.40     1.10     0.20" gives 0.40, 1.10 and 0.20 in belt_value[1..3].
    std::string_view s = std::string_view(c.belt_shown).substr(0, 26);
    for (int i = 1; i <= 3; ++i) {
        s = strip_leading(s);
        c.belt_value[i] = belt_number(s.substr(0, 4));
        s = s.substr(std::min<std::size_t>(4, s.size())).substr(0, 26);
    }
}

void announce(Game& g, Cabinet& c) {
    const MachineState& m = g.state;
    // Runs while belt_stop is 0. Tick 1 names the belt, ticks 10 to 19 alternate GET READY with a
    // blank line, and tick 20 builds the belt. Tick 20 returns before the increment, so scrolling
    // starts at tick 1.
    switch (nearest_index(c.belt_tick, 0, 20)) {
    case 1:
        c.displayline->set_text(m.award_name == "moneybelt" ? "   * TAKEN MONEY BELT *" : "   * SUPER MONEY BELT *");
        break;
    case 10: case 12: case 14: case 16: case 18:
        c.displayline->set_text("       * GET READY *");
        break;
    case 11: case 13: case 15: case 17: case 19:
        c.displayline->set_text("");
        break;
    case 20:
        // Every award name other than "moneybelt" takes the super belts.
        c.belt_text = money_belt(m.award_name != "moneybelt", g.draw(5));
        // The belt chosen is the one a stop reads, even before it scrolls.
        c.belt_shown = c.belt_text;
        c.belt_tick = 1;
        c.belt_stop = 1;
        c.stopper->enable();
        g.cue("fastcash.wav");
        return;
    default:
        break;
    }
    c.belt_tick += 1;
}

void show_sum(Cabinet& c) {
    c.displayline->set_text("   " + money_text(c.belt_value[1]) + "  +  " + money_text(c.belt_value[2]) + "  +  " +
                            money_text(c.belt_value[3]));
}

void result(Game& g, Cabinet& c) {
    MachineState& m = g.state;
    // Stage 3 left belt_tick at 0 and then added one, so the result starts at tick 1. The sum line
    // stands until EQUALS at tick 5, the win flashes from tick 10 to tick 20, and tick 21 pays.
    const int t = nearest_index(c.belt_tick, 1, 21);
    switch (t) {
    case 5:
        c.displayline->set_text("           EQUALS");
        break;
    case 10: case 12: case 14: case 16: case 18: case 20:
        c.displayline->set_text("           " + money_text(m.win));
        if (t == 10) g.cue("win.wav");
        break;
    case 11: case 13: case 15: case 17: case 19:
        c.displayline->set_text("");
        break;
    case 21: {
        c.belt_stop = 0;
        c.belt_tick = 0;
        c.moneybelttimer->disable();
        const std::string text = money_text(m.win);
        // This reads the last two characters of the money text as the pence. For a win of 3.40 the
        // counter starts at 40, and twelve 0.05 steps bring it to 100, so bonus_cash gains 0.60
        // and the total becomes 4.00.
        const std::string pence = text.substr(text.size() - 2);
        // A win in whole pounds skips the bonus win and goes straight to the bank.
        if (pence == "00") {
            c.wintobank->enable();
            return;
        }
        m.belt_counter = static_cast<float>(std::stoi(pence));
        while (m.belt_counter < 100.0f) {  // the belts' pence are whole tens
            add_money(m.bonus_cash, 0.05f);
            m.belt_counter += 5.0f;
        }
        c.bonus_win_step = 1;
        c.bonus_win->enable();
        return;
    }
    default:
        break;  // the sum line, then EQUALS, stays
    }
    c.belt_tick += 1;
}

// Stage 2 scrolls until the shown text starts inside a gap (two leading spaces). Stage 3 then
// scrolls while column 2 is a space, which leaves each value two spaces in, for example "  0.40".
bool begins_blank(const std::string& s) { return s.size() < 2 || (s[0] == ' ' && s[1] == ' '); }

}  // namespace

// Each value in the table takes four characters on a five-character stride, and here it is rebuilt
// with five-space gaps after nine leading spaces. For example, "0.60 0.40" becomes nine spaces,
// "0.60", five spaces, "0.40".
std::string money_belt(bool super, int belt) {
    const std::string_view values = kBelts[(super ? 5 : 0) + clamp_index(belt, 5) - 1];
    std::string text(9, ' ');
    for (std::size_t i = 0; i < values.size(); i += 5) {
        if (i > 0) text += "     ";
        text += values.substr(i, 4);
    }
    return text;
}

void moneybelt_tick(Game& g) {
    Cabinet& c = cabinet(g);
    MachineState& m = g.state;
    // belt_stop is the stage: 0 announces, 1 scrolls freely with the stopper armed, 2 scrolls to a
    // gap, 3 aligns and adds up, and 4 or more shows the result.
    switch (c.belt_stop) {
    case 0:
        announce(g, c);
        return;
    case 1:
        scroll(c);
        // This cue plays 36 ticks before the belt stops by itself.
        if (c.belt_tick == 185) g.cue("fastcash.wav");
        if (c.belt_tick >= kSelfStopTick) {
            c.stopper->disable();
            c.belt_stop = 2;
            g.cue("collect.wav");
        }
        break;
    case 2:
        if (!begins_blank(c.belt_shown))
            scroll(c);
        else
            c.belt_stop = 3;
        break;
    case 3:
        if (c.belt_shown.size() >= 3 && c.belt_shown[2] == ' ') {
            scroll(c);
            break;
        }
        read_values(c);
        show_sum(c);
        // The win is fixed before belt_value is cleared. belt_tick is reset so that the result
        // sequence counts from 1.
        m.win = on_cents(c.belt_value[1] + c.belt_value[2] + c.belt_value[3]);
        c.belt_value = {};
        c.belt_tick = 0;
        c.belt_stop = 4;
        break;
    default:
        result(g, c);
        return;
    }
    c.belt_tick += 1;
}

void belt_bonus_win_tick(Game& g) {
    Cabinet& c = cabinet(g);
    MachineState& m = g.state;
    // Steps 1, 4, 8 and 12 change the line. Step 16 moves bonus_cash into the win, clears it, and
    // hands the total to wintobank. result set the step to 1 before this timer was armed.
    switch (nearest_index(c.bonus_win_step, 1, 16)) {
    case 1:
        c.displayline->set_text("    YOU HAVE WON " + money_text(m.win));
        break;
    case 4:
        c.displayline->set_text("      * BONUS WIN *");
        g.cue("bonuswin.wav");
        break;
    case 8:
        c.displayline->set_text("         * " + money_text(m.bonus_cash) + " *");
        g.cue("win.wav");
        break;
    case 12:
        g.cue("win.wav");
        c.displayline->set_text("    " + money_text(m.win) + " + " + money_text(m.bonus_cash) + " IS " +
                                money_text(on_cents(m.win + m.bonus_cash)));
        break;
    case 16:
        add_money(m.win, m.bonus_cash);
        m.bonus_cash = 0.0f;
        c.bonus_win_step = 1;
        c.bonus_win->disable();
        c.wintobank->enable();
        return;
    default:
        break;
    }
    c.bonus_win_step += 1;
}

}  // namespace scorvix
