// Money arithmetic and the money-line texts of the cabinet.
#pragma once
#include <string>

namespace scorvix {

struct MachineState;

// Money is single precision, but every amount lives on the cent grid: after
// each arithmetic step the result is put back on the nearest 0.01 so that
// repeated 0.20 steps never drift (a 5.00 prize must leave exactly 0).
float on_cents(float amount);
void add_money(float& meter, float amount);

// Fixed form, at least one digit before the point and two after: 0.25, 12.00.
std::string money_text(float amount);

// " BANK<run>CREDITS" with the run chosen so the credits keep their place.
std::string bank_and_credits_text(float bank, float credits);
// " BANK     WIN<run>CREDITS" while a win is paid onto the bank.
std::string bank_win_credits_text(float bank, float win, float credits);

void take_stake(MachineState& m);
void pay_step(MachineState& m);
void count_play(MachineState& m);
void update_payout_percent(MachineState& m);

}  // namespace scorvix
