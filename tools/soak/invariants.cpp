#include "invariants.h"

#include <cmath>
#include <cstdio>

#include "board/board.h"
#include "cabinet/cabinet.h"
#include "runtime/fields.h"
#include "runtime/game.h"
#include "runtime/money.h"

namespace scorvix::soak {

std::int64_t cents(float amount) { return std::llround(static_cast<double>(amount) * 100.0); }

// On the grid means exactly the single nearest to a whole number of cents,
// which is what every money step of the machine leaves behind.
bool on_grid(float amount) { return std::isfinite(amount) && on_cents(amount) == amount; }

std::string money_word(std::int64_t c) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s%lld.%02lld", c < 0 ? "-" : "", static_cast<long long>(std::llabs(c) / 100),
                  static_cast<long long>(std::llabs(c) % 100));
    return buf;
}

Snapshot take_snapshot(Game& g) {
    const MachineState& m = g.state;
    Snapshot s;
    s.credits = cents(m.credits);
    s.bank = cents(m.bank);
    s.win = cents(m.win);
    s.money_in = cents(m.money_in);
    s.money_out = cents(m.money_out);
    s.cash_float = cents(m.cash_float);
    s.cash_box = cents(m.cash_box);
    s.house_take = cents(m.house_take);
    s.funds = cents(m.main_fund) + cents(m.reserve_fund);
    s.new_score = cents(m.new_score);
    s.exiting = m.exiting;
    s.repeat_award = m.award_name == "winstreak" || m.award_name == "jackpot";
    s.board = g.find("feature") != nullptr;
    s.award = !m.award_name.empty();
    return s;
}

namespace {

bool armed(const Widget* w) { return w && w->enabled && w->visible && w->on_press; }

Board* board_if_loaded(Game& g) { return dynamic_cast<Board*>(g.find("feature")); }

}  // namespace

bool leads_on(Game& g) {
    if (g.dialog()) return true;  // an answer leads on
    if (Screen* e = g.find("entername"); e && e->shown) return true;
    const MachineState& m = g.state;
    Cabinet& c = cabinet(g);
    if (c.shown) {
        if (armed(c.start) && m.credits > 0.10f) return true;
        if (armed(c.stopper)) return true;
        if (armed(c.transfer) && m.bank >= 1.0f) return true;
        // The holds nudge, and stop the reels of the reel skill.
        const bool holds_lead = m.nudges > 0 || c.reelskill->enabled || c.reelskill2->enabled ||
                                c.reelskill3->enabled || c.start_reelskill->enabled;
        if (holds_lead)
            for (int r = 1; r <= 3; ++r)
                if (armed(c.hold[r])) return true;
    }
    if (Board* b = board_if_loaded(g); b && b->shown)
        for (Widget* w : {b->hibutton, b->lobutton, b->collect, b->stopfeature, b->cashbutton, b->featurebutton,
                          b->shotbutton, b->exchangebutton})
            if (armed(w)) return true;
    return false;
}

void Checker::reset(Game& g, std::int64_t now_ms) {
    last_ = take_snapshot(g);
    armed_at_ms_ = now_ms;
}

std::optional<Violation> Checker::after_event(Game& g, std::int64_t now_ms, bool new_game_input) {
    const Snapshot now = take_snapshot(g);
    auto v = money(g, now, new_game_input);
    if (!v) v = ranges(g);
    if (!v) v = soft_lock(g, now_ms);
    last_ = now;
    return v;
}

// Every change of the three meters is accounted for: stakes (recorded in
// the float or cash box and the house take), 0.20 payment steps (recorded in
// money_out) and 0.25 transfer steps; a new game and a score taken at exit
// are the only resets.
std::optional<Violation> Checker::money(Game& g, const Snapshot& s, bool new_game_input) {
    const MachineState& m = g.state;
    const Snapshot& p = last_;
    struct Meter { const char* name; float value; };
    for (Meter x : {Meter{"credits", m.credits}, Meter{"bank", m.bank}, Meter{"win", m.win},
                    Meter{"money_in", m.money_in}, Meter{"money_out", m.money_out}, Meter{"last_win", m.last_win},
                    Meter{"cash_float", m.cash_float}, Meter{"cash_box", m.cash_box},
                    Meter{"house_take", m.house_take}, Meter{"main_fund", m.main_fund},
                    Meter{"reserve_fund", m.reserve_fund}, Meter{"cash_pot", m.cash_pot},
                    Meter{"new_score", m.new_score}})
        // (The driver compares numbers within 0.001, so its replay shows an
        // amount off the grid by less than that only in a `print`.)
        if (!on_grid(x.value))
            return Violation{std::string(x.name) + " is off the cent grid (" + number_text(x.value) + ")", x.name,
                             money_word(cents(x.value))};
    for (Meter x : {Meter{"credits", m.credits}, Meter{"bank", m.bank}, Meter{"win", m.win}})
        if (x.value < 0.0f) return Violation{std::string(x.name) + " went below zero", x.name, "0"};

    // The statistics screen's reset puts the accounts back to 100.00 in and
    // 80.00 out; the meters stay as they are.
    const bool accounts_reset = s.money_in == 10000 && s.money_out == 8000 && s.cash_box == 0 &&
                                s.cash_float == 12500 && s.funds == 0 &&
                                (p.money_in != s.money_in || p.money_out != s.money_out || p.cash_float != s.cash_float ||
                                 p.cash_box != s.cash_box || p.funds != s.funds);
    if (accounts_reset) {
        ++resets;
        if (s.credits != p.credits) return Violation{"the statistics reset changed the credits", "credits", money_word(p.credits)};
        if (s.bank != p.bank) return Violation{"the statistics reset changed the bank", "bank", money_word(p.bank)};
        return std::nullopt;
    }
    // A new game: 10.00 in credits, nothing in the bank or the win meter
    // (a prize waiting goes with the bank, by design). It comes from the
    // player: the menu, its question, the hidden hold sequence.
    const bool new_game = new_game_input && s.credits == 1000 && s.bank == 0 && s.win == 0 &&
                          (p.credits != s.credits || p.bank != s.bank || p.win != s.win);
    if (new_game) ++resets;

    const std::int64_t d_out = s.money_out - p.money_out;
    if (d_out < 0 || d_out % 20 != 0)
        return Violation{"money_out moved by other than 0.20 steps", "money_out", money_word(p.money_out)};
    const std::int64_t steps = d_out / 20;
    const std::int64_t d_in = s.money_in - p.money_in;
    if (d_in < 0 || d_in % 25 != 0)
        return Violation{"money_in moved by other than whole plays", "money_in", money_word(p.money_in)};
    // A stake goes to the float or the cash box; a payment step comes from the float.
    const std::int64_t staked = (s.cash_float - p.cash_float) + (s.cash_box - p.cash_box) + 20 * steps;
    if (staked < 0 || staked % 25 != 0)
        return Violation{"the cash float and cash box moved by other than stakes and payments", "cash_float",
                         money_word(p.cash_float - 20 * steps)};
    const std::int64_t plays = staked / 25;
    if (s.house_take - p.house_take != 5 * plays)
        return Violation{"the house take does not match the stakes", "house_take", money_word(p.house_take + 5 * plays)};
    if (s.funds - p.funds != 20 * plays - 20 * steps)
        return Violation{"the payment funds do not match the stakes and payments", "main_fund",
                         money_word(cents(m.main_fund) - (s.funds - p.funds) + 20 * plays - 20 * steps)};
    // A stake is taken only with no prize waiting: the start of a play
    // clears the win meter, and a prize still in it would be lost.
    if (plays > 0 && p.win > 15)
        return Violation{"a new play was staked while a prize waited in the win meter", "win", money_word(p.win)};
    stakes += plays;
    pay_steps += steps;
    if (new_game) return std::nullopt;

    // Each payment step takes 0.20 from the win meter.
    if (steps > 0 && s.win - p.win != -20 * steps)
        return Violation{"a payment onto the bank did not come from the win meter", "win",
                         money_word(p.win - 20 * steps)};
    // Away from the board's gamble and the awards' picks, a prize leaves
    // the win meter only by being paid.
    if (steps == 0 && !p.board && !s.board && !p.award && !s.award && p.win > 15 && s.win < p.win &&
        s.exiting == 0)
        return Violation{"a prize vanished from the win meter unpaid", "win", money_word(p.win)};

    // Leaving with a high score: the bank becomes the score; the credits are
    // given up with it.
    std::int64_t bank = s.bank, credits = s.credits;
    if (s.exiting == 1 && p.exiting == 0 && s.bank == 0 && s.credits == 0 && s.new_score > 0) {
        bank = s.new_score;
        credits = p.credits;
    }
    // The bank grows by payments and falls by 0.25 transfer steps.
    const std::int64_t moved = 20 * steps - (bank - p.bank);
    if (moved < 0 || moved % 25 != 0)
        return Violation{"the bank changed by other than payments and transfers", "bank",
                         money_word(p.bank + 20 * steps)};
    transfers += moved / 25;
    // The credits rise by what the bank gave and fall by the stakes (and a
    // repeat chance taken, which costs 0.25 outside the accounts).
    const std::int64_t want = p.credits + moved - 25 * plays;
    if (credits != want) {
        const bool repeat = (p.repeat_award || s.repeat_award) && credits == want - 25;
        if (!repeat)
            return Violation{"the credits changed by other than stakes and transfers", "credits", money_word(want)};
        ++repeat_stakes;
    }
    return std::nullopt;
}

std::optional<Violation> Checker::ranges(Game& g) {
    const MachineState& m = g.state;
    for (int r = 1; r <= 3; ++r)
        if (m.reel_pos[r] < 1 || m.reel_pos[r] > 16)
            return Violation{"a reel stands off its band", "reel_pos[" + std::to_string(r) + "]",
                             m.reel_pos[r] < 1 ? "1" : "16"};
    if (m.nudges < 0) return Violation{"the nudges went below zero", "nudges", "0"};
    if (m.winspins_left < 0) return Violation{"the win spins went below zero", "winspins_left", "0"};
    Cabinet& c = cabinet(g);
    // Leaving stops every timer of the cabinet, the button flasher that runs
    // in every game included, and a count with it where it stands: nothing
    // counts on after it (and the New that follows starts the trail again).
    const bool live = c.butflash->enabled;
    if (live && !c.any_enabled(TrailBusy) && (c.trail_position < 0 || c.trail_position > 9))
        return Violation{"the trail stands off its nine squares", "main.trail_position",
                         c.trail_position < 0 ? "0" : "9"};
    if (Board* b = board_if_loaded(g)) {
        if (!b->traildown->enabled && (b->ladder_pos < 0 || b->ladder_pos > 11))
            return Violation{"the player stands off the ladders", "feature.ladder_pos",
                             b->ladder_pos < 0 ? "0" : "11"};
        if (b->dice_number < 0 || b->dice_number > 12)
            return Violation{"the dice shows a number it does not have", "feature.dice_number",
                             b->dice_number < 0 ? "0" : "12"};
    }
    return std::nullopt;
}

// A player with money to play (or a prize waiting) always has somewhere to
// go within a bounded time.
std::optional<Violation> Checker::soft_lock(Game& g, std::int64_t now_ms) {
    const MachineState& m = g.state;
    const bool has_money = m.credits > 0.10f || m.bank >= 1.0f || m.win > 0.15f;
    if (!has_money || g.exited() || leads_on(g)) {
        armed_at_ms_ = now_ms;
        return std::nullopt;
    }
    const std::int64_t unarmed = now_ms - armed_at_ms_;
    if (unarmed > longest_unarmed_ms) longest_unarmed_ms = unarmed;
    if (unarmed <= kStuckAfterMs) return std::nullopt;
    if (g.find("feature")) return Violation{"the feature board is left with no button that leads on", "feature.collect.enabled", "true"};
    return Violation{"the cabinet is left with no button that leads on", "main.start.enabled", "true"};
}

std::optional<Violation> Checker::at_exit(Game& g) {
    const MachineState& m = g.state;
    if (m.win > 0.15f)
        return Violation{"the program ended with a prize left in the win meter, neither banked nor scored", "win",
                         money_word(cents(m.win) % 20)};
    return std::nullopt;
}

}  // namespace scorvix::soak
