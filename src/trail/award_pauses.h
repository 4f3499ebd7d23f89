// The pauses before the win spins, the win streak and the bar spinner, and
// pick a win's rounds between its picks.
#pragma once

namespace scorvix {

class Game;

// the timers start_winspins, start_winstreak, start_barspinner, start_pickawin
void pause_winspins_tick(Game& g);
void pause_winstreak_tick(Game& g);
void pause_barspinner_tick(Game& g);
void pickawin_round_tick(Game& g);

}  // namespace scorvix
