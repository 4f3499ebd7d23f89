// The one reader of numbers written as text: the data files, the state fields
// by name and the driver all accept exactly these forms.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <string>

#include "runtime/numbers.h"

using namespace scorvix;

// Signs, a missing whole or fraction part and an exponent are all accepted, and each result must
// equal the literal exactly.
TEST(ReadNumber, AcceptsDecimalForms) {
    struct Case { const char* text; double want; };
    for (Case k : {Case{"0.25", 0.25}, Case{".25", 0.25}, Case{"+.25", 0.25}, Case{"-.5", -0.5},
                   Case{"25.", 25.0}, Case{"80", 80.0}, Case{"-3", -3.0}, Case{"1e2", 100.0},
                   Case{"1234.56", 1234.56}}) {
        double d = -1;
        EXPECT_TRUE(read_number(k.text, d)) << k.text;
        EXPECT_EQ(d, k.want) << k.text;
    }
}

// On any refusal the target keeps its old 7, for double and float alike. Surrounding spaces, a
// comma, hex, doubled signs, a bare exponent and 1e400, which is beyond a double, are all refused.
TEST(ReadNumber, RefusesWhatIsNotOneFiniteNumberAndKeepsTheOldValue) {
    for (const char* t : {"", "+", "-", ".", "nan", "NaN", "inf", "-inf", "+inf", "infinity", "1e400",
                          " 1", "1 ", "1,5", "0x10", "+-1", "++1", "--1", "1e", "1.2.3", "£1", "ten"}) {
        double d = 7;
        float f = 7;
        EXPECT_FALSE(read_number(t, d)) << t;
        EXPECT_FALSE(read_number(t, f)) << t;
        EXPECT_EQ(d, 7) << t;
        EXPECT_EQ(f, 7) << t;
    }
    float f = 7;
    // 1e39 fits a double but is larger than the largest float, so the float overload refuses it
    // and leaves f alone.
    EXPECT_FALSE(read_number("1e39", f));  // beyond a single
    EXPECT_EQ(f, 7);
}

// A float is read as a float: the shortest text of a single gives back its bits.
TEST(ReadNumber, SinglesReadBackBitForBit) {
    // The list includes the largest finite float and the smallest normal float, the two ends of
    // the single range.
    for (float v : {0.25f, 80.0f, 125.0f, 1234.56f, 0.1f, 16777215.0f, 3.4e38f, 1.17549435e-38f}) {
        float back = 0;
        char buf[64];
        const auto r = std::to_chars(buf, buf + sizeof buf, v);
        ASSERT_TRUE(read_number(std::string_view(buf, r.ptr), back));
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(v)) << v;
    }
}

// Both bounds are inclusive, a zero fraction such as "3.0" counts as whole, and on any failure n
// keeps 99.
TEST(ReadWhole, WholeNumbersInRange) {
    struct Case { const char* text; long long lo, hi; bool ok; long long want; };
    for (Case k : {Case{"3", 0, 10, true, 3}, Case{"+3", 0, 10, true, 3}, Case{"3.0", 0, 10, true, 3},
                   Case{"-1", -1, 1, true, -1}, Case{"4294967295", 0, 4294967295LL, true, 4294967295LL},
                   Case{"3.5", 0, 10, false, 0}, Case{"11", 0, 10, false, 0}, Case{"-1", 0, 10, false, 0},
                   Case{"nan", 0, 10, false, 0}, Case{"inf", 0, 10, false, 0}, Case{"", 0, 10, false, 0}}) {
        long long n = 99;
        EXPECT_EQ(read_whole(k.text, k.lo, k.hi, n), k.ok) << k.text;
        EXPECT_EQ(n, k.ok ? k.want : 99) << k.text;
    }
}
