// The bonus shock: a won gamble on 3, 7 or 11 flashes the question panel,
// then runs its six faces until the player stops them with the stop button.
#pragma once

namespace scorvix {

class Game;

// Starts the flash of the question panel; the offer and every take stop.
void start_bonus_shock(Game& g);
// True from the start of the shock until the stop press that ends it.
bool bonus_shock_running(Game& g);
void start_shock_tick(Game& g);
// Random faces every 80 ms (a face held already is not offered again).
void shock_timer_tick(Game& g);
// The five good faces in turn, twice a second: a true skill stop.
void shock_trueskill_tick(Game& g);
// The stop press on a shock face: applies the face shown.
void shock_stop_pressed(Game& g);

}  // namespace scorvix
