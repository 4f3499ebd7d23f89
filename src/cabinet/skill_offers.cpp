// The two skill offers: "DONT HOLD ANY" after the nudges run out, and
// "LET 'EM SPIN" after three good pair holds. Both type their text on the
// display line, blink it and give the money line back.
#include <array>

#include "cabinet/cabinet.h"
#include "cabinet/holds.h"
#include "runtime/game.h"

namespace scorvix {

namespace {

constexpr std::string_view kIndent = "       ";

// What follows the seven leading spaces, frame by frame: the text typed so
// far and a rotating bar.
constexpr std::array<std::string_view, 53> kDontHoldAnyFrames = {
    "\\", "-", "/", "-",
    "D", "D\\", "D-", "D/", "D-",
    "DO", "DO\\", "DO-", "DO/", "DO-",
    "DON", "DON ", "DON\\", "DON-", "DON/", "DON-",
    "DONT", "DONT \\", "DONT -", "DONT /", "DONT -",
    "DONT H", "DONT H\\", "DONT H-", "DONT H/", "DONT H-",
    "DONT HO\\", "DONT HO-", "DONT HO/", "DONT HO-",
    "DONT HOL", "DONT HOL\\", "DONT HOL-", "DONT HOL/", "DONT HOL-",
    "DONT HOLD \\", "DONT HOLD -", "DONT HOLD /", "DONT HOLD -",
    "DONT HOLD A", "DONT HOLD A\\", "DONT HOLD A-", "DONT HOLD A/", "DONT HOLD A-",
    "DONT HOLD AN", "DONT HOLD AN\\", "DONT HOLD AN-", "DONT HOLD AN/", "DONT HOLD AN-",
};

constexpr std::array<std::string_view, 50> kLetEmSpinFrames = {
    "\\", "-", "/", "-",
    "L", "L\\", "L-", "L/", "L-",
    "LE", "LE\\", "LE-", "LE/", "LE-",
    "LET", "LET ", "LET \\", "LET -", "LET /", "LET -",
    "LET '", "LET '\\", "LET '-", "LET '/", "LET '-",
    "LET 'E", "LET 'E\\", "LET 'E-", "LET 'E/", "LET 'E-",
    "LET 'EM ", "LET 'EM \\", "LET 'EM -", "LET 'EM /", "LET 'EM -",
    "LET 'EM S", "LET 'EM S\\", "LET 'EM S-", "LET 'EM S/", "LET 'EM S-",
    "LET 'EM SP", "LET 'EM SP\\", "LET 'EM SP-", "LET 'EM SP/", "LET 'EM SP-",
    "LET 'EM SPI", "LET 'EM SPI\\", "LET 'EM SPI-", "LET 'EM SPI/", "LET 'EM SPI-",
};

// A typing text: its frames, then the whole text at `whole` (the interval
// becomes 100 ms), blinking from `blink_from` to `blink_from + 15` (odd
// frames clear, even ones show), and the money line at `last`.
struct TypingText {
    const std::string_view* frames;
    int frame_count;
    std::string_view text;
    int whole, blink_from, last;
};

constexpr TypingText kDontHoldAny = {kDontHoldAnyFrames.data(), 53, "       DONT HOLD ANY", 54, 55, 72};
constexpr TypingText kLetEmSpin = {kLetEmSpinFrames.data(), 50, "       LET 'EM SPIN", 51, 53, 70};

void typing_tick(Game& g, Timer& t, const TypingText& tt) {
    Cabinet& c = cabinet(g);
    const int k = c.text_step;
    if (k >= 1 && k <= tt.frame_count) {
        c.displayline->set_text(std::string(kIndent) + std::string(tt.frames[k - 1]));
    } else if (k == tt.whole) {
        c.displayline->set_text(tt.text);
        t.set_interval(100);
    } else if (k >= tt.blink_from && k <= tt.blink_from + 15) {
        c.displayline->set_text(k % 2 == 1 ? std::string_view() : tt.text);
    } else if (k >= tt.last) {
        c.show_bank_and_credits();
        t.set_interval(10);
        t.disable();
        c.text_step = 1;
        return;
    }
    // step 0 (after a spin-in start) and the pauses show nothing new
    c.text_step += 1;
}

}  // namespace

void dontholdany_tick(Game& g) { typing_tick(g, *cabinet(g).dontholdany, kDontHoldAny); }
void letemspin_tick(Game& g) { typing_tick(g, *cabinet(g).letemspin, kLetEmSpin); }

void dont_hold_any_offer(Game& g) {
    Cabinet& c = cabinet(g);
    MachineState& m = g.state;
    // Never over nudges still to come or to spend: the challenge would take
    // them away, and a hold pressed to spend one would be a bad hold.
    if (m.nudges > 0 || c.any_enabled(NudgeBusy)) return;
    const int d = g.draw(6);
    const float pp = m.payout_percent;
    int wins_on = -1;  // the highest draw that offers holds; -1: no band
    if (pp >= 0.0f && pp <= 75.0f)
        wins_on = 3;
    else if (pp >= 75.1f && pp <= 85.0f)
        wins_on = 2;
    else if (pp >= 85.1f && pp <= 95.0f)
        wins_on = 1;
    else if (pp >= 95.1f && pp <= 9999.0f)
        wins_on = 0;
    if (wins_on >= 0) {
        c.holds_offered = d <= wins_on;
        if (!c.holds_offered) return;
    }
    const auto& ls = m.line_symbol;
    if (symbols_match(ls[1], ls[2]) || symbols_match(ls[2], ls[3]) ||
        (c.trail_position != 4 && symbols_match(ls[1], ls[3]))) {
        c.dont_hold_any = true;
        m.nudges = 0;
        c.holds_offered = true;
        c.dontholdany->enable();
        g.cue("wand.wav");
        c.spin_in_armed = true;
        c.transfer->disable();
    }
}

}  // namespace scorvix
