// The number trail as the base game uses it: counting the squares a play
// earns, clearing the lamps at a start press, the held-trail chance, the
// stopper button and the win sequence that a prize of 1.00 or more starts.
#pragma once

namespace scorvix {

class Game;

// After squares have been added to the trail position: count them onto the
// lamps, or end the play when nothing was earned.
void advance_trail(Game& g);
// The count of the earned squares; calls startbut3 when it is done.
void count_trail(Game& g);
// The end of the count: startbut3, unless nudges are being counted in or
// shown (a count made by a nudge), whose display's end then ends the play.
void end_trail_count(Game& g);
// Clears the lamps from square 9 down to square 1, one a tick.
void init_trail_tick(Game& g);

// Whether the trail is kept for the next play.
void trail_hold_chance(Game& g);
void trail_flash_tick(Game& g);

// The stopper button's press.
void stopper_pressed(Game& g);

// The win sequence that leads to the feature board.
void feature_start_tick(Game& g);

}  // namespace scorvix
