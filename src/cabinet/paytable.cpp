// Scoring the win line.
#include "cabinet/cabinet.h"
#include "cabinet/paytable.h"
#include "runtime/game.h"

namespace scorvix {

namespace {

// One row of the pay table: the symbol that must fill all three places and what it pays.
struct Line {
    std::string_view symbol;
    float prize;
};

// Lines of three, in the order they are tested.
constexpr Line kPayTable[] = {
    {"cherry", 1.00f}, {"grape", 1.60f}, {"melon", 2.00f}, {"pear", 3.00f},   {"strawberry", 4.00f},
    {"bell", 5.00f},   {"gbar", 7.00f},  {"ybar", 10.00f}, {"rbar", 12.00f}, {"impulse", 15.00f},
};

constexpr float kMixedBars = 1.20f;

bool is_bar(std::string_view s) { return s == "gbar" || s == "ybar" || s == "rbar"; }

}  // namespace

// Rows are tried in table order, and mixed bars are tried only when no row matched. For example,
// gbar, ybar, rbar matches no row but is all bars, so it pays 1.20, while rbar three times pays
// 12.00 from its row.
float line_prize(std::string_view s1, std::string_view s2, std::string_view s3) {
    for (const Line& l : kPayTable)
        if (s1 == l.symbol && s2 == l.symbol && s3 == l.symbol) return l.prize;
    if (is_bar(s1) && is_bar(s2) && is_bar(s3)) return kMixedBars;  // three of one colour paid above
    return 0.0f;
}

void score_line(Game& g) {
    Cabinet& c = cabinet(g);
    MachineState& m = g.state;
    const auto& ls = m.line_symbol;
    // A line that pays nothing leaves the win meter unchanged, so a win that is already standing
    // stays.
    if (const float prize = line_prize(ls[1], ls[2], ls[3]); prize > 0.0f) m.win = prize;
    if (m.win >= 1.0f) {
        c.pair_holds = 0;
        c.feature_start->enable();
    }
}

}  // namespace scorvix
