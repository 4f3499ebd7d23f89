// The board's dice throws a draw away under eight rules tested in order;
// each case is one situation and the rule that must (or must not) act.
#include <gtest/gtest.h>

#include "board/dice_rules.h"

using namespace scorvix;

namespace {

// A plain game: not favoured, past the first gamble, no token, a payout
// that triggers nothing, rung 3, a "hi" gamble from 6.
RollSituation plain() {
    RollSituation s;
    s.hi = true;
    s.previous_number = 6;
    s.ladder_pos = 3;
    s.invincible = false;
    s.payout_percent = 50.0f;
    s.first_gamble = false;
    return s;
}

struct Case {
    const char* what;
    RollSituation s;
    int draw;
    int rule;  // 0: the draw stands
};

template <typename F>
RollSituation with(F change) {
    RollSituation s = plain();
    change(s);
    return s;
}

TEST(DiceRules, EachRuleInItsOrder) {
    const Case cases[] = {
        {"a plain winning draw stands", plain(), 9, 0},
        {"a plain losing draw stands", plain(), 2, 0},
        // 1: no bonus number at the top, winning or losing
        {"rung 9 throws a 7 away", with([](auto& s) { s.ladder_pos = 9; }), 7, 1},
        {"rung 10 throws a losing 3 away", with([](auto& s) { s.ladder_pos = 10; }), 3, 1},
        {"the jackpot square throws 11 away", with([](auto& s) { s.ladder_pos = 11; }), 11, 1},
        {"rung 8 keeps a 7", with([](auto& s) { s.ladder_pos = 8; }), 7, 0},
        // 2: a low start at rung 5 and above, payout above 90
        {"low start, 90.5 %, a win is thrown away",
         with([](auto& s) { s.ladder_pos = 5; s.previous_number = 3; s.payout_percent = 90.5f; }), 4, 2},
        {"low start, 90.5 %, a loss stands",
         with([](auto& s) { s.ladder_pos = 5; s.previous_number = 3; s.payout_percent = 90.5f; }), 1, 0},
        {"low start at exactly 90 % is not touched",
         with([](auto& s) { s.ladder_pos = 5; s.previous_number = 3; s.payout_percent = 90.0f; }), 4, 0},
        {"a start of 6 is not low",
         with([](auto& s) { s.ladder_pos = 5; s.previous_number = 6; s.payout_percent = 95.0f; }), 8, 0},
        {"rung 4 is below the rule",
         with([](auto& s) { s.ladder_pos = 4; s.previous_number = 3; s.payout_percent = 95.0f; }), 8, 0},
        {"a no-lose token keeps rule 2 off",
         with([](auto& s) { s.ladder_pos = 5; s.previous_number = 3; s.payout_percent = 95.0f; s.nolose_shown = true; }),
         8, 0},
        // 3 and 4: rungs 7 and 10, payout above 75
        {"rung 7 above 75 % throws a win away",
         with([](auto& s) { s.ladder_pos = 7; s.payout_percent = 75.5f; }), 8, 3},
        {"rung 7 from 1 is not touched",
         with([](auto& s) { s.ladder_pos = 7; s.payout_percent = 80.0f; s.previous_number = 1; }), 8, 0},
        {"rung 7 at 75 % is not touched", with([](auto& s) { s.ladder_pos = 7; s.payout_percent = 75.0f; }), 8, 0},
        {"rung 10 above 75 % throws a win away",
         with([](auto& s) { s.ladder_pos = 10; s.payout_percent = 80.0f; }), 8, 4},
        {"rung 10 from 12 with lo is not touched",
         with([](auto& s) { s.ladder_pos = 10; s.payout_percent = 80.0f; s.previous_number = 12; s.hi = false; }), 5, 0},
        {"a favoured game keeps rungs 7 and 10 open",
         with([](auto& s) { s.ladder_pos = 7; s.payout_percent = 80.0f; s.invincible = true; }), 8, 0},
        // 5: a favoured game cannot lose
        {"a favoured game throws a loss away", with([](auto& s) { s.invincible = true; }), 2, 5},
        {"a favoured game keeps a win", with([](auto& s) { s.invincible = true; }), 12, 0},
        {"the top still comes first for a favoured game",
         with([](auto& s) { s.invincible = true; s.ladder_pos = 9; }), 3, 1},
        // 6: the first gamble below rung 7
        {"the first gamble on rung 6 throws a loss away",
         with([](auto& s) { s.first_gamble = true; s.ladder_pos = 6; s.previous_number = 2; s.hi = false; }), 5, 6},
        {"the first gamble on rung 6 keeps the one winning number",
         with([](auto& s) { s.first_gamble = true; s.ladder_pos = 6; s.previous_number = 2; s.hi = false; }), 1, 0},
        {"the first gamble on rung 7 can lose",
         with([](auto& s) { s.first_gamble = true; s.ladder_pos = 7; s.payout_percent = 50.0f; }), 2, 0},
        // 7 and 8: the tokens
        {"a no-lose token throws a loss away", with([](auto& s) { s.nolose_shown = true; }), 2, 7},
        {"a lucky-7 token from 7 throws a loss away",
         with([](auto& s) { s.luckyseven_shown = true; s.previous_number = 7; }), 3, 8},
        {"a lucky-7 token from 8 does nothing",
         with([](auto& s) { s.luckyseven_shown = true; s.previous_number = 8; }), 3, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(throw_away_rule(c.s, c.draw), c.rule) << c.what;
}

TEST(DiceRules, WinAndLoseByTheChoice) {
    RollSituation hi = plain();
    RollSituation lo = plain();
    lo.hi = false;
    EXPECT_TRUE(roll_would_win(hi, 7));
    EXPECT_TRUE(roll_would_lose(hi, 5));
    EXPECT_TRUE(roll_would_win(lo, 5));
    EXPECT_TRUE(roll_would_lose(lo, 7));
    // Equal numbers never leave the roll: neither a win nor a loss.
    EXPECT_FALSE(roll_would_win(hi, 6));
    EXPECT_FALSE(roll_would_lose(hi, 6));
}

}  // namespace
