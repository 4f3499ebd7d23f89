#include "awards/take_award.h"

#include "board/board.h"
#include "runtime/game.h"

namespace scorvix {

void award_cash(Game& g) {
    Board& b = board(g);
    g.state.win = rung_value(b.ladder_pos);
    b.exittimer->enable();
}
void award_feature(Game&) {}
void start_jackpot_repeater(Game& g) { board(g).flashing_lights->enable(); }
void start_barstepper_tick(Game&) {}
void start_moneybelt_tick(Game&) {}
void start_cashpot_tick(Game&) {}
void start_fastcash_tick(Game&) {}
void start_reelskill_tick(Game&) {}
void start_pickawin_tick(Game&) {}
void start_winspins_tick(Game&) {}
void start_supermoneybelt_tick(Game&) {}
void start_letsspin_tick(Game&) {}
void start_winstreak_tick(Game&) {}

}  // namespace scorvix
