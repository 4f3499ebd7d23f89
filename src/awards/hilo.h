// The hi-lo gamble: the offer, the HI and LO buttons, the roll and its
// verdict.
#pragma once

namespace scorvix {

class Game;
class Board;

// Opens the offer once the exchange points are in.
void offer_gamble(Game& g);
void hitimer_tick(Game& g);
void hibutton_pressed(Game& g);
void lobutton_pressed(Game& g);
void roll_gamble(Game& g);
// The verdict on the number the dice has just rolled.
void check_win(Game& g);

// HI and LO armed for the number the dice shows: never HI on 12, never LO on 1.
void arm_gamble_buttons(Board& b);

}  // namespace scorvix
