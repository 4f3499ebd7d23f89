// Taking cash or a feature on the board, the announcement every feature
// starts with, and the jackpot repeater.
#pragma once

namespace scorvix {

class Game;

void award_cash(Game& g);
void award_feature(Game& g);
void start_jackpot_repeater(Game& g);

// The announcement timers of the ten feature rungs.
void start_barstepper_tick(Game& g);
void start_moneybelt_tick(Game& g);
void start_cashpot_tick(Game& g);
void start_fastcash_tick(Game& g);
void start_reelskill_tick(Game& g);
void start_pickawin_tick(Game& g);
void start_winspins_tick(Game& g);
void start_supermoneybelt_tick(Game& g);
void start_letsspin_tick(Game& g);
void start_winstreak_tick(Game& g);

}  // namespace scorvix
