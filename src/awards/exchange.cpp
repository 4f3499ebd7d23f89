#include "awards/exchange.h"

#include "awards/hilo.h"
#include "runtime/game.h"

namespace scorvix {

void start_exchange_points(Game& g) { offer_gamble(g); }
void exchange_points_tick(Game&) {}
void check_exchange(Game&) {}
void exchange_flash_tick(Game&) {}
void stop_exchange_flash(Game&) {}
void exchangebutton_pressed(Game&) {}
void cash_2_feature_tick(Game&) {}
void cash_2_shot_tick(Game&) {}
void feature_2_cash_tick(Game&) {}
void shot_2_cash_tick(Game&) {}

}  // namespace scorvix
