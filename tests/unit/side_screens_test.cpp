// Pure pieces of the side screens: the statistics texts, and how the name
// entry stores a name and an amount.
#include <gtest/gtest.h>

#include "screens/name_entry.h"
#include "screens/statistics.h"

namespace scorvix {
namespace {

TEST(StatisticsTexts, PercentAndDifference) {
    struct Case {
        float payout;
        const char* percent;
        const char* difference;
    };
    const Case cases[] = {
        {80.0f, " 80%", " 0"},
        {80.83333f, " 80.83%", " +0.833"},
        {100.0f, " 100%", " +20"},
        {75.5f, " 75.5%", " -4.5"},
        {67.12345f, " 67.12%", " -12.8"},
        {0.5f, " 0.5%", " -79.5"},
        {1234.5678f, " 1234.%", " +1154."},
        // a hair off 80 must not read as a number of several units
        {79.99999237f, " 79.99%", " -0.00"},
        {80.00000763f, " 80.00%", " +0.000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payout);
        EXPECT_EQ(percent_text(c.payout), c.percent);
        EXPECT_EQ(difference_text(c.payout), c.difference);
    }
}

TEST(StatisticsTexts, DecimalTextIsFixedWithSevenDigits) {
    EXPECT_EQ(decimal_text(-7.629395e-06f), "-0.000007629395");
    EXPECT_EQ(decimal_text(0.0001f), "0.0001");
    EXPECT_EQ(decimal_text(12345678.0f), "12345678");
    EXPECT_EQ(decimal_text(80.83333f), "80.83333");
}

TEST(NameEntry, NamesArePaddedToFifteenCharacters) {
    EXPECT_EQ(padded_name(""), std::string(15, ' '));
    EXPECT_EQ(padded_name(" BOB"), " BOB           ");
    EXPECT_EQ(padded_name("ABCDEFGHIJKLMNOPQRST"), "ABCDEFGHIJKLMNOPQRST");
    // characters, not bytes: an accented name lines up with the others
    EXPECT_EQ(padded_name("Zo\xc3\xab"), "Zo\xc3\xab            ");
}

TEST(NameEntry, AmountsRoundHalvesToEvenWithinRange) {
    struct Case {
        float amount;
        int stored;
    };
    const Case cases[] = {{17.5f, 18}, {16.5f, 16}, {12.4f, 12}, {10.4f, 10}, {1.0f, 1},
                          {32767.4f, 32767}, {40000.0f, 32767}, {1e9f, 32767}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(table_value(c.amount), c.stored);
    }
}

}  // namespace
}  // namespace scorvix
