/*
 * Checks the money helpers on a default MachineState: the fixed-column meter texts, how stakes and
 * payments move money between the meters and funds, the payout percentage, and the two-decimal
 * text.
 */
#include <gtest/gtest.h>

#include "runtime/machine_state.h"
#include "runtime/money.h"

using namespace scorvix;

TEST(MoneyLine, RunOfSpacesKeepsCreditsInPlace) {
    struct Case { float bank; float credits; const char* text; };
    const Case cases[] = {
        {100.0f, 10.0f, " 100.00              10.00"},
        {99.8f, 10.0f, " 99.80               10.00"},
        {9.8f, 0.25f, " 9.80                0.25"},
        {0.0f, 0.0f, " 0.00                0.00"},
    };
    // The run of spaces makes the text 21 characters before the credits: " 100.00" (7) takes 14
    // spaces, " 9.80" (5) takes 16.
    for (const Case& c : cases) EXPECT_EQ(bank_and_credits_text(c.bank, c.credits), c.text);
    // With three meters the gap after the bank stays five spaces, while the gap before the credits
    // changes so the credits start after 20 characters.
    EXPECT_EQ(bank_win_credits_text(100.0f, 1.2f, 5.0f), " 100.00     1.20    5.00");
    EXPECT_EQ(bank_win_credits_text(10.0f, 1.2f, 5.0f), " 10.00     1.20     5.00");
    EXPECT_EQ(bank_win_credits_text(0.2f, 1.0f, 5.0f), " 0.20     1.00      5.00");
}

TEST(Money, StakeGoesToFloatUntilItIsFull) {
    MachineState m;
    m.credits = 10.0f;
    m.cash_float = 124.75f;
    take_stake(m);
    EXPECT_EQ(m.cash_float, 125.0f);
    EXPECT_EQ(m.cash_box, 0.0f);
    take_stake(m);
    EXPECT_EQ(m.cash_float, 125.0f);
    EXPECT_EQ(m.cash_box, 0.25f);
    EXPECT_EQ(m.credits, 9.5f);
    // Two stakes put 0.32, 0.08 and 0.10 into the funds, 0.50 in all, so each 0.25 stake splits
    // 0.16, 0.04 and 0.05.
    EXPECT_FLOAT_EQ(m.main_fund, 0.32f);
    EXPECT_FLOAT_EQ(m.reserve_fund, 0.08f);
    EXPECT_FLOAT_EQ(m.house_take, 0.10f);
}

TEST(Money, PaymentStepDrawsOnTheFunds) {
    MachineState m;
    m.money_in = 100.0f;
    m.money_out = 80.0f;
    m.main_fund = 0.10f;
    m.reserve_fund = 0.04f;
    m.win = 1.0f;
    pay_step(m);
    // money_out ends 0.60 higher after three steps, so each step pays 0.20; this first 0.20 takes
    // the main fund from 0.10 to -0.10.
    EXPECT_FLOAT_EQ(m.main_fund, -0.10f);
    EXPECT_FLOAT_EQ(m.reserve_fund, 0.04f);
    pay_step(m);  // main fund spent: the reserve pays
    EXPECT_FLOAT_EQ(m.main_fund, -0.10f);
    EXPECT_FLOAT_EQ(m.reserve_fund, -0.16f);
    pay_step(m);  // both spent: the main fund goes further below
    EXPECT_FLOAT_EQ(m.main_fund, -0.30f);
    EXPECT_FLOAT_EQ(m.money_out, 80.6f);
    EXPECT_FLOAT_EQ(m.payout_percent, 80.6f);
}

TEST(Money, StaysOnTheCentGrid) {
    // 5.00 paid in 0.20 steps, then moved back to the credits 0.25 at a time
    MachineState m;
    m.money_in = 100.0f;
    m.win = 5.0f;
    for (int i = 0; i < 25; ++i) pay_step(m);
    EXPECT_EQ(m.win, 0.0f);
    // Exact equality: 25 float additions of 0.20 must land on 5.00 and stay on the cent grid.
    EXPECT_EQ(m.bank, 5.0f);
    for (int i = 0; i < 20; ++i) {
        add_money(m.bank, -0.25f);
        add_money(m.credits, 0.25f);
    }
    EXPECT_EQ(m.bank, 0.0f);
    EXPECT_EQ(m.credits, 5.0f);
}

TEST(Money, PayoutPercentNeedsBothTotals) {
    MachineState m;
    m.payout_percent = 42.0f;
    m.money_in = 100.0f;
    update_payout_percent(m);
    EXPECT_EQ(m.payout_percent, 42.0f);
    m.money_out = 80.0f;
    update_payout_percent(m);
    EXPECT_EQ(m.payout_percent, 80.0f);
    count_play(m);
    // count_play adds one 0.25 stake to money_in and recomputes the percentage, about 79.80.
    EXPECT_FLOAT_EQ(m.payout_percent, 80.0f / 100.25f * 100.0f);
}

TEST(Money, FixedForm) {
    EXPECT_EQ(money_text(0.25f), "0.25");
    EXPECT_EQ(money_text(12.0f), "12.00");
    EXPECT_EQ(money_text(150.4f), "150.40");
    EXPECT_EQ(money_text(-0.0f), "0.00");
}
