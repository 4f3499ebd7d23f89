/*
 * Checks line_prize, which prices a line of three symbol names: a triple of one symbol pays a
 * fixed amount, a mix of bars pays a bar prize, and any other mix pays 0.
 */
#include <gtest/gtest.h>

#include "cabinet/cabinet.h"
#include "cabinet/paytable.h"

using namespace scorvix;

TEST(PayTable, LinesOfThree) {
    struct Case { const char* a; const char* b; const char* c; float prize; };
    // Any mix of the three bar colours, in any order and with one colour repeated, pays 1.20,
    // while three of a single colour pay 7, 10 or 12.
    const Case cases[] = {
        {"cherry", "cherry", "cherry", 1.00f},
        {"gbar", "ybar", "rbar", 1.20f},
        {"rbar", "gbar", "ybar", 1.20f},
        {"gbar", "gbar", "ybar", 1.20f},
        {"ybar", "rbar", "rbar", 1.20f},
        {"grape", "grape", "grape", 1.60f},
        {"melon", "melon", "melon", 2.00f},
        {"pear", "pear", "pear", 3.00f},
        {"strawberry", "strawberry", "strawberry", 4.00f},
        {"bell", "bell", "bell", 5.00f},
        {"gbar", "gbar", "gbar", 7.00f},
        {"ybar", "ybar", "ybar", 10.00f},
        {"rbar", "rbar", "rbar", 12.00f},
        {"impulse", "impulse", "impulse", 15.00f},
        // no two-symbol prizes, and cherry only matches strawberry for holds
        {"cherry", "cherry", "strawberry", 0.0f},
        {"cherry", "cherry", "pear", 0.0f},
        {"bell", "bell", "gbar", 0.0f},
        {"gbar", "ybar", "melon", 0.0f},
        {"impulse", "impulse", "grape", 0.0f},
    };
    for (const Case& k : cases)
        EXPECT_EQ(line_prize(k.a, k.b, k.c), k.prize) << k.a << " " << k.b << " " << k.c;
}
