// The repeat chance after a win streak or a jackpot: NO and YES flip on the
// display line until the stopper is pressed and the rules let it settle.
#pragma once

namespace scorvix {

class Game;

void start_repeatchance_tick(Game& g);
void yes_no_tick(Game& g);
void settle_repeat_chance(Game& g);
// The stopper's press during the flip; false when no flip runs.
bool stop_repeat_chance(Game& g);

}  // namespace scorvix
