// The band of sixteen stops that all three reels carry.
#pragma once
#include <string_view>

namespace scorvix {

class Game;

struct ReelStop {
    std::string_view symbol;  // on the win line
    std::string_view image;   // window image: above, on and below the line
    int trail_number;
};

// Stop 1..16; a value outside is taken as the nearest stop.
const ReelStop& reel_stop(int stop);

// The first stop whose line symbol is `symbol` (0 when there is none).
int first_stop_of(std::string_view symbol);

// Two line symbols match when their last three letters agree.
bool symbols_match(std::string_view a, std::string_view b);

// Shows each reel's window, line symbol and trail number for its stop; a
// stop outside 1..16 leaves that reel as it was.
void show_reels(Game& g);

}  // namespace scorvix
