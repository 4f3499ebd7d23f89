// The statistics screen `statistics`: the machine's accounts, the payout
// percentage and its distance from the 80 % target, and their reset.
#pragma once
#include <string>

#include "runtime/screen.h"

namespace scorvix {

// A single written as a decimal number with up to seven significant
// digits, always in fixed notation (0.000007629395, never 7.629395E-06).
std::string decimal_text(float v);
// The payout box: a space, the first five characters of the percentage, "%".
std::string percent_text(float payout_percent);
// The difference box: " 0", " +" and five characters, or " " and five
// characters of a negative difference.
std::string difference_text(float payout_percent);

// The operator's reset of the accounts, and the payout recomputed from them.
void reset_statistics(Game& g);

class Statistics : public Screen {
public:
    explicit Statistics(Game& g);
    void on_load() override;

    // left column
    Widget* moneyin;
    Widget* moneyout;
    Widget* text5;  // reserve fund
    Widget* text2;  // cash float
    Widget* text3;  // cash box
    // right column
    Widget* pcent;
    Widget* hgh;  // the target, never written
    Widget* difference;
    Widget* text1;  // last win
    Widget* text6;  // main fund

    Widget* Picture1;  // back
    Widget* Picture2;  // reset
    Timer* Timer1;     // button blink
    Timer* Timer2;     // refresh

    void refresh();

private:
    void timer1_tick();
};

}  // namespace scorvix
