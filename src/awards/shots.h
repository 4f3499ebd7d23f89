// The shots game: a rung of the shots ladder is worth that many shots at the
// cash ladder, fired with the board's stop button and taken with collect.
#pragma once

namespace scorvix {

class Game;

// The announcement after shots are taken, then the game starts.
void start_shots_tick(Game& g);
// The cash ladder flickers between its odd and even rungs while a shot waits.
void shots_timer_tick(Game& g);
// The arrow chase beside the ladders for the whole shots game.
void arrowscroll_tick(Game& g);
// The stop button while the shots run: fires a shot, or gives up the prize
// of the last one to fire again.
void shots_stop_pressed(Game& g);
// A shot lands on an armed cash rung from 1 to shots_won + 1 (11 is the
// jackpot square), which lights and becomes the win.
void land_shot(Game& g);
// The rung of the last shot, given up, is never landed on again.
void spend_shot_rung(Game& g);

}  // namespace scorvix
