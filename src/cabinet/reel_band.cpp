/*
 * Keeps the one band of stops that every reel reads, indexed 1..16 with an empty entry at 0, and
 * the lookups over it. show_reels copies each reel's stored stop onto its window image, its line
 * symbol and its trail number.
 */
#include "cabinet/reel_band.h"

#include <array>

#include "cabinet/cabinet.h"
#include "runtime/game.h"

namespace scorvix {

namespace {

constexpr std::array<ReelStop, 17> kBand = {{
    {"", "", 0},
    {"cherry", "icp", 0},
    {"pear", "cpb", 1},
    {"gbar", "pbs", 0},
    {"strawberry", "bsm", 2},
    {"melon", "smb", 0},
    {"rbar", "mbb", 0},
    {"bell", "bbm", 0},
    {"melon", "bmb", 1},
    {"ybar", "mbs", 0},
    {"strawberry", "bsc", 3},
    {"cherry", "scb", 0},
    {"gbar", "cbm", 1},
    {"melon", "bmp", 0},
    {"pear", "mpg", 0},
    {"grape", "pgi", 0},
    {"impulse", "gic", 0},
}};

}  // namespace

const ReelStop& reel_stop(int stop) { return kBand[clamp_index(stop, 16)]; }

int first_stop_of(std::string_view symbol) {
    for (int s = 1; s <= 16; ++s)
        if (kBand[s].symbol == symbol) return s;
    return 0;
}

bool symbols_match(std::string_view a, std::string_view b) {
    // A name shorter than three letters matches only an equal name; longer names compare their
    // endings, so gbar, ybar and rbar all match.
    if (a.size() < 3 || b.size() < 3) return a == b;
    return a.substr(a.size() - 3) == b.substr(b.size() - 3);
}

void show_reels(Game& g) {
    Cabinet& c = cabinet(g);
    for (int r = 1; r <= 3; ++r) {
        int p = g.state.reel_pos[r];
        if (p < 1 || p > 16) continue;
        const ReelStop& s = kBand[p];
        c.reel[r]->show(s.image);
        g.state.line_symbol[r] = s.symbol;
        c.line_number[r] = s.trail_number;
    }
}

}  // namespace scorvix
