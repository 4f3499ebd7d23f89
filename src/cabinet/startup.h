// Start-up, the menus' options, a new game and the way out.
#pragma once
#include <string>

namespace scorvix {

class Game;
struct LoadFailure;

bool load_cabinet(Game& g);
// The message of a start-up stopped by a missing or broken data file.
std::string start_failure_text(const Game& g, const std::string& err, const LoadFailure& f);
// "New": stops every sequence, closes the other screens, then resets.
void new_game(Game& g);
// The reset itself: the money meters, lamps and buttons of a new game.
void reset_game(Game& g);
void save_and_exit(Game& g);
// While the name entry waits for a name it comes to the front instead.
bool bring_name_entry_forward(Game& g);
void tick_options_from_state(Game& g);

}  // namespace scorvix
