// The money belt and the super money belt: 27 cash values scroll across the
// display line until stopped; three of them make the prize, topped up to
// whole pounds by the bonus win.
#pragma once
#include <string>

namespace scorvix {

class Game;

// Belt 1..5 of the money belt (super = false) or the super money belt: nine
// spaces, then the 27 values, five spaces apart.
std::string money_belt(bool super, int belt);

void moneybelt_tick(Game& g);
void belt_bonus_win_tick(Game& g);

}  // namespace scorvix
