#include "runtime/money.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "runtime/machine_state.h"

namespace scorvix {

float on_cents(float amount) {
    return static_cast<float>(std::round(static_cast<double>(amount) * 100.0) / 100.0);
}

void add_money(float& meter, float amount) { meter = on_cents(meter + amount); }

std::string money_text(float amount) {
    // Amounts on the cent grid, as money always is, are written from their
    // whole cents: the same digits as "%.2f" (100 * a float is exact in a
    // double, and a value this close to a cent rounds to it), without the
    // cost of the formatter on every money line. Anything else, a value
    // halfway between two cents among them, goes through the formatter.
    const double hundred = static_cast<double>(amount) * 100.0;
    if (hundred > -1e15 && hundred < 1e15) {
        const double whole = std::nearbyint(hundred);
        if (std::fabs(hundred - whole) < 0.25) {
            long long c = static_cast<long long>(whole);
            const bool minus = c < 0;
            if (minus) c = -c;
            char digits[32];
            int n = 0;
            digits[n++] = static_cast<char>('0' + c % 10);
            digits[n++] = static_cast<char>('0' + c / 10 % 10);
            digits[n++] = '.';
            c /= 100;
            do {
                digits[n++] = static_cast<char>('0' + c % 10);
                c /= 10;
            } while (c > 0);
            if (minus) digits[n++] = '-';
            std::string s(digits, static_cast<std::size_t>(n));
            std::reverse(s.begin(), s.end());
            return s;
        }
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(amount));
    std::string s = buf;
    if (s == "-0.00") s = "0.00";
    return s;
}

std::string bank_and_credits_text(float bank, float credits) {
    std::size_t run = bank >= 100.0f ? 14 : bank >= 10.0f ? 15 : 16;
    return " " + money_text(bank) + std::string(run, ' ') + money_text(credits);
}

std::string bank_win_credits_text(float bank, float win, float credits) {
    std::size_t run = bank >= 100.0f ? 4 : bank >= 10.0f ? 5 : 6;
    return " " + money_text(bank) + "     " + money_text(win) + std::string(run, ' ') +
           money_text(credits);
}

void take_stake(MachineState& m) {
    add_money(m.credits, -0.25f);
    add_money(m.reserve_fund, 0.04f);
    add_money(m.main_fund, 0.16f);
    add_money(m.house_take, 0.05f);
    if (m.cash_float >= 125.0f)
        add_money(m.cash_box, 0.25f);
    else
        add_money(m.cash_float, 0.25f);
}

void pay_step(MachineState& m) {
    add_money(m.win, -0.20f);
    add_money(m.bank, 0.20f);
    add_money(m.cash_float, -0.20f);
    add_money(m.money_out, 0.20f);
    if (m.main_fund > 0.0f || !(m.reserve_fund > 0.0f))
        add_money(m.main_fund, -0.20f);
    else
        add_money(m.reserve_fund, -0.20f);
    m.payout_percent = m.money_out / m.money_in * 100.0f;
}

void count_play(MachineState& m) {
    add_money(m.money_in, 0.25f);
    m.payout_percent = m.money_out / m.money_in * 100.0f;
}

void update_payout_percent(MachineState& m) {
    if (m.money_in > 0.0f && m.money_out > 0.0f) m.payout_percent = m.money_out / m.money_in * 100.0f;
}

}  // namespace scorvix
