// Start-up, the menus' options, a new game and the way out.
#pragma once

namespace scorvix {

class Game;

bool load_cabinet(Game& g);
// "New": stops every sequence, closes the other screens, then resets.
void new_game(Game& g);
// The reset itself: the money meters, lamps and buttons of a new game.
void reset_game(Game& g);
void save_and_exit(Game& g);
// While the name entry waits for a name it comes to the front instead.
bool bring_name_entry_forward(Game& g);
void tick_options_from_state(Game& g);

}  // namespace scorvix
