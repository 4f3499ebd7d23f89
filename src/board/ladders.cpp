// The three ladders as lamps: cash rungs are pictures with a lit and a dark
// image, features and shots rungs are text lamps lit by colour, and the
// jackpot square stands above all three.
#include <algorithm>
#include <string>

#include "board/board.h"
#include "runtime/game.h"

namespace scorvix {

namespace {

constexpr std::uint32_t kYellow = rgb(255, 255, 0);
constexpr std::uint32_t kBlack = rgb(0, 0, 0);

// The pay table's prizes are exactly the rung values (single precision).
constexpr float kRungValue[12] = {0.0f, 1.00f, 1.20f, 1.60f, 2.00f, 3.00f, 4.00f,
                                  5.00f, 7.00f, 10.00f, 12.00f, 15.00f};

// Image stems of the cash rungs; the names are fixed, the values are those
// of the table above.
constexpr const char* kCashStem[11] = {"", "m1", "m160", "m2", "m240", "m3", "m4", "m5", "m6", "m8", "m12"};

// Shows the rung's stem with "l" for lit or "d" for dark, so lighting rung 2 shows "m160l". Index
// 0 holds an empty stem, and every caller here keeps k within 1..10.
void cash_lamp(Board& b, int k, bool lit) {
    b.cash_rung[k]->show(std::string(kCashStem[k]) + (lit ? "l" : "d"));
}

// The single jackpot square stands for rung 11 of every ladder, so each ladder's dark sequence
// darkens it too.
void jackpot_lamp(Board& b, bool lit) { b.jp_square->show(lit ? "jpotlight" : "jpotdark"); }

// Lit is a light-blue back with yellow lettering. Dark is the blue back and black lettering the
// layout gives each lamp, so a darkened lamp looks as first laid out.
void feature_lamp(Board& b, int k, bool lit) {
    b.f[k]->backcolour = lit ? rgb(128, 128, 255) : rgb(0, 0, 255);
    b.f[k]->forecolour = lit ? kYellow : kBlack;
}

// The same scheme as the features lamps, with pink when lit and the layout's purple when dark.
void shots_lamp(Board& b, int k, bool lit) {
    b.s[k]->backcolour = lit ? rgb(255, 128, 255) : rgb(128, 0, 128);
    b.s[k]->forecolour = lit ? kYellow : kBlack;
}

}  // namespace

// Rungs outside 1..11 are worth 0; rung 3 gives 1.60 and rung 11, the jackpot, gives 15.00.
float rung_value(int rung) { return rung >= 1 && rung <= 11 ? kRungValue[rung] : 0.0f; }

// Rung 11 lights the jackpot square whatever the ladder; any rung below 1 or above 11 is ignored.
void light_rung(Board& b, Ladder l, int rung, bool lit) {
    if (rung == 11) {
        jackpot_lamp(b, lit);
        return;
    }
    if (rung < 1 || rung > 10) return;
    switch (l) {
    case Ladder::Cash: cash_lamp(b, rung, lit); break;
    case Ladder::Features: feature_lamp(b, rung, lit); break;
    case Ladder::Shots: shots_lamp(b, rung, lit); break;
    }
}

void show_ladder(Board& b, Ladder l) {
    switch (l) {
    case Ladder::Cash: show_cash_ladder(b); break;
    case Ladder::Features: show_features_ladder(b); break;
    case Ladder::Shots: show_shots_ladder(b); break;
    }
}

void ladder_dark(Board& b, Ladder l) {
    switch (l) {
    case Ladder::Cash: cash_ladder_dark(b); break;
    case Ladder::Features: features_ladder_dark(b); break;
    case Ladder::Shots: shots_ladder_dark(b); break;
    }
}

// Matches the win against rungs 1..10 by exact float equality, which holds when wins are made of
// these same table values. A win of 2.00 sets ladder_pos to 4 and lights only that cash rung; the
// jackpot value or any other amount changes nothing.
void set_rung_from_win(Game& g) {
    Board& b = board(g);
    for (int k = 1; k <= 10; ++k)
        if (g.state.win == kRungValue[k]) {
            b.ladder_pos = k;
            cash_lamp(b, k, true);
            return;
        }
}

// Lights rungs 1..p, and at p 11 the jackpot too. It never darkens, so rungs above p keep their
// current image. A position outside 1..11 shows nothing.
void show_cash_ladder(Board& b) {
    const int p = b.ladder_pos;
    if (p < 1 || p > 11) return;
    for (int k = 1; k <= std::min(p, 10); ++k) cash_lamp(b, k, true);
    if (p == 11) jackpot_lamp(b, true);
}

// Unlike the cash ladder, this never lights the jackpot; a position of 0 or less lights nothing.
void show_features_ladder(Board& b) {
    for (int k = 1; k <= std::min(b.ladder_pos, 10); ++k) feature_lamp(b, k, true);
}

void show_shots_ladder(Board& b) {
    for (int k = 1; k <= std::min(b.ladder_pos, 10); ++k) shots_lamp(b, k, true);
}

void light_feature_rung(Board& b) {
    if (b.ladder_pos >= 1 && b.ladder_pos <= 10) feature_lamp(b, b.ladder_pos, true);
}

// Darkening the cash ladder also hides both LOSE labels.
void cash_ladder_dark(Board& b) {
    b.losegamble->hide();
    b.losegamble1->hide();
    for (int k = 1; k <= 10; ++k) cash_lamp(b, k, false);
    jackpot_lamp(b, false);
}

void features_ladder_dark(Board& b) {
    jackpot_lamp(b, false);
    for (int k = 1; k <= 10; ++k) feature_lamp(b, k, false);
}

void shots_ladder_dark(Board& b) {
    jackpot_lamp(b, false);
    for (int k = 1; k <= 10; ++k) shots_lamp(b, k, false);
}

void cash_ladder_lit(Board& b) {
    for (int k = 1; k <= 10; ++k) cash_lamp(b, k, true);
    jackpot_lamp(b, true);
}

void clear_arrows(Board& b) {
    const int p = b.ladder_pos;
    if (p < 1 || p > 10) return;
    b.cf[p]->show("arrow_dark");
    b.cs[p]->show("arrow_dark");
}

// Cash, and any value outside the three ladders, gives the cash button.
Widget& take_button(Board& b) {
    switch (b.active_ladder) {
    case Ladder::Features: return *b.featurebutton;
    case Ladder::Shots: return *b.shotbutton;
    case Ladder::Cash: break;
    }
    return *b.cashbutton;
}

// Rungs 1..10 map to the start timer of that rung's feature. Any other rung, 11 included, gives
// nullptr, which the caller must check.
Timer* award_timer(Board& b, int rung) {
    switch (rung) {
    case 1: return b.start_barstepper;
    case 2: return b.start_moneybelt;
    case 3: return b.start_cashpot;
    case 4: return b.start_fastcash;
    case 5: return b.start_reelskill;
    case 6: return b.start_pickawin;
    case 7: return b.start_winspins;
    case 8: return b.start_supermoneybelt;
    case 9: return b.start_letsspin;
    case 10: return b.start_winstreak;
    default: return nullptr;
    }
}

}  // namespace scorvix
