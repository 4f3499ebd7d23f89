// Where the statistics screen's boxes stand. The screen places its text
// boxes here and the artwork generator writes their captions beside them
// on the background picture, so the two always line up.
#pragma once

namespace scorvix::stats_layout {

constexpr int kWidth = 8640;
constexpr int kHeight = 5040;
constexpr int kBoxWidth = 1455;
constexpr int kBoxHeight = 375;
constexpr int kLeftCaption = 300;   // captions run from here to their box
constexpr int kLeftBox = 2760;
constexpr int kRightCaption = 4500;
constexpr int kRightBox = 6900;
constexpr int kFirstRowTop = 1140;
constexpr int kRowStep = 540;
constexpr int kButtonTop = 4140;

// Rows 1..5.
constexpr int row_top(int row) { return kFirstRowTop + (row - 1) * kRowStep; }

// The captions on the background, rows 1..5 of each column.
constexpr const char* kLeftCaptions[5] = {"MONEY IN", "MONEY OUT", "RESERVE FUND", "CASH FLOAT", "CASH BOX"};
constexpr const char* kRightCaptions[5] = {"PAYOUT", "TARGET", "DIFFERENCE", "LAST WIN", "MAIN FUND"};

}  // namespace scorvix::stats_layout
