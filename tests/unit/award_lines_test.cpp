// The bands by payout percentage from which the award spins draw their
// lines, with the gaps between bands, and the layout of the money belts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cabinet/award_spins.h"
#include "trail/money_belt.h"

namespace scorvix {
namespace {

struct BandCase {
    float percent;
    int n;      // the draw 1..n, 0 in a gap
    int gap_n;  // in a gap, the band below when the last line is not this award's
};

void check(LineDraw (*draw)(float), const std::vector<BandCase>& cases) {
    for (const BandCase& c : cases) {
        const LineDraw d = draw(c.percent);
        EXPECT_EQ(d.n, c.n) << "at " << c.percent << " %";
        if (c.n == 0) {
            EXPECT_EQ(d.gap_n, c.gap_n) << "at " << c.percent << " %";
        }
    }
}

TEST(AwardLines, PickAWinBands) {
    check(pick_a_win_draw, {{0, 7, 0}, {75, 7, 0}, {75.5f, 0, 7}, {76, 6, 0}, {80, 6, 0}, {80.5f, 0, 6},
                            {81, 4, 0}, {90, 4, 0}, {90.01f, 3, 0}, {95, 3, 0}, {-1, 0, 7}});
}

TEST(AwardLines, BarSpinnerBands) {
    check(bar_spinner_draw, {{0, 6, 0}, {75, 6, 0}, {75.5f, 0, 6}, {76, 5, 0}, {85, 5, 0}, {85.5f, 4, 0},
                             {-0.5f, 0, 6}});
}

TEST(AwardLines, WinSpinsBands) {
    check(win_spins_draw, {{-5, 8, 0},    {69.9f, 8, 0},  {70, 0, 8},  {70.05f, 0, 8}, {70.1f, 6, 0},
                           {80, 6, 0},    {80.5f, 4, 0},  {82, 4, 0},  {82.05f, 0, 4}, {82.1f, 3, 0},
                           {90, 3, 0},    {90.05f, 0, 3}, {90.1f, 0, 3}, {90.2f, 2, 0}, {120, 2, 0}});
}

TEST(AwardLines, StreakPrizesAreTheAwardsOwn) {
    const float prizes[] = {0, 1.00f, 2.00f, 3.00f, 1.60f, 5.00f, 5.00f, 8.00f, 0};
    for (int line = 0; line <= 8; ++line) EXPECT_FLOAT_EQ(award_line_prize(line), prizes[line]) << line;
}

TEST(MoneyBelt, EveryBeltIsNineSpacesThen27ValuesFiveApart) {
    for (bool super : {false, true})
        for (int b = 1; b <= 5; ++b) {
            const std::string belt = money_belt(super, b);
            ASSERT_EQ(belt.size(), 247u) << super << b;
            EXPECT_EQ(belt.substr(0, 9), std::string(9, ' '));
            for (int v = 0; v < 27; ++v) {
                const std::string value = belt.substr(9 + 9 * v, 4);
                EXPECT_EQ(value[1], '.') << super << b << " value " << v + 1;
                if (v < 26) {
                    EXPECT_EQ(belt.substr(13 + 9 * v, 5), "     ");
                }
            }
        }
    EXPECT_EQ(money_belt(false, 1).substr(225), "0.80     0.30     1.00");
    EXPECT_EQ(money_belt(true, 2).substr(9, 4), "1.00");
}

}  // namespace
}  // namespace scorvix
