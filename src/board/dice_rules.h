// The rules by which the board throws a dice draw away and draws again.
// Pure, so that each rule can be checked on its own.
#pragma once

namespace scorvix {

struct RollSituation {
    bool hi = true;  // the gamble: "hi" or "lo"
    int previous_number = 0;
    int ladder_pos = 0;
    bool invincible = false;
    float payout_percent = 0.0f;
    bool first_gamble = false;
    bool nolose_shown = false;
    bool luckyseven_shown = false;
};

// Whether `draw` would win or lose the gamble; equal numbers do neither
// (the roll never leaves them).
bool roll_would_win(const RollSituation& s, int draw);
bool roll_would_lose(const RollSituation& s, int draw);

// The first rule, 1..8 in their order, that throws `draw` away; 0 when the
// draw stands.
int throw_away_rule(const RollSituation& s, int draw);

// The draw that the roll counts as its last: it is taken whatever it is.
constexpr int kLastCountedDraw = 20;

}  // namespace scorvix
