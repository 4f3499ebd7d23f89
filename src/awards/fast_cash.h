// Fast cash: a light runs up and down the cash ladder on a fixed schedule
// until the player stops it with the board's stop button.
#pragma once

namespace scorvix {

class Game;

void fastcash_tick(Game& g);
// The stop button while fast cash runs: pays the rung the light stands on
// (one lower above rung 5).
void fastcash_stop_pressed(Game& g);

}  // namespace scorvix
