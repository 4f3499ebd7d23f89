// The money texts are written from whole cents; they must read exactly as
// the "%.2f" formatter writes them, on the cent grid and off it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "runtime/money.h"

namespace {

std::string formatted(float v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
    std::string s = buf;
    return s == "-0.00" ? "0.00" : s;
}

TEST(MoneyText, ReadsAsTheFormatterWrites) {
    // every cent from -20.00 to 2000.00, as the meters hold them
    for (int c = -2000; c <= 200000; ++c) {
        const float v = scorvix::on_cents(static_cast<float>(c) / 100.0f);
        ASSERT_EQ(scorvix::money_text(v), formatted(v)) << c;
    }
    // large meters, halves of a cent, values between cents, tiny negatives
    for (float v : {0.125f, 0.375f, 2.675f, 1.005f, 0.004f, -0.004f, -0.005f, 0.0049f, 131072.25f, 999999.94f,
                    16777216.0f, 1e12f, -1e12f, 3.14159f, 0.0f, -0.0f, 1e-30f})
        EXPECT_EQ(scorvix::money_text(v), formatted(v)) << v;
}

}  // namespace
