// The number trail: counting the squares a play earns onto the lamps, the
// bonus square and the boost, clearing the lamps at a start press, the
// held-trail chance, the stopper button and the win sequence that a prize of
// 1.00 or more starts.
#pragma once

namespace scorvix {

class Game;

// After `added` squares have been added to the trail position: count them
// onto the lamps, or end the play when nothing was added now.
void advance_trail(Game& g, int added);
// The count: lights the trail up to its position, one square a tick, and
// then ends the play, starts the trail bonus or gives a full trail.
void numbers2_tick(Game& g);
// The trail stands on the bonus square.
void start_trail_bonus(Game& g);
// The boost: lights boost_squares squares above the bonus square.
void bonusnumbers_tick(Game& g);
// The end of the count: startbut3, unless nudges are being counted in or
// shown (a count made by a nudge), whose display's end then ends the play,
// or the number runner runs, whose own end arms start.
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
