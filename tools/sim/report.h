// What a run tells an operator: the table on the terminal, the derived rows
// of the CSV file and the chart.
#pragma once
#include <iosfwd>

#include "sim/results.h"

namespace scorvix::sim {

// The player's return (money paid onto the bank per money staked) with its
// 95 % confidence interval from the batch means.
struct Interval {
    double mean = 0, low = 0, high = 0;
    int batches = 0;
};
Interval player_return(const Results& r);

void print_report(std::ostream& out, const Results& r);
// The derived figures as "summary"/"return"/"feature" rows (reading skips them).
void write_summary_csv(std::ostream& out, const Results& r);
// The machine's payout percentage and the player's return against plays.
void write_chart_svg(std::ostream& out, const Results& r);

}  // namespace scorvix::sim
