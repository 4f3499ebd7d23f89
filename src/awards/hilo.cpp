#include "awards/hilo.h"

#include "board/board.h"
#include "runtime/game.h"

namespace scorvix {

void offer_gamble(Game& g) { board(g).cashbutton->enable(); }
void hitimer_tick(Game&) {}
void hibutton_pressed(Game&) {}
void lobutton_pressed(Game&) {}
void roll_gamble(Game&) {}
void check_win(Game&) {}
void arm_gamble_buttons(Board& b) {
    b.hibutton->enabled = b.dice_number != 12;
    b.lobutton->enabled = b.dice_number != 1;
}

}  // namespace scorvix
