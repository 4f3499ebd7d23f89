// The cash pot, counted into the win a quarter at a time on the board.
#pragma once

namespace scorvix {

class Game;

void cashpot_effect_tick(Game& g);

}  // namespace scorvix
