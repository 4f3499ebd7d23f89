// Exchange points and the exchange between ladders.
#pragma once

namespace scorvix {

class Game;

// At the opening: a random pattern of exchange arrows lights up.
void start_exchange_points(Game& g);
void exchange_points_tick(Game& g);
// Offers an exchange when the arrow at the player's rung is lit.
void check_exchange(Game& g);
void exchange_flash_tick(Game& g);
// Stops the flash with the flashing arrow lit, so the point is kept.
void stop_exchange_flash(Game& g);
void exchangebutton_pressed(Game& g);
// The four transfers, each one rung a tick down one ladder and up the other.
void cash_2_feature_tick(Game& g);
void cash_2_shot_tick(Game& g);
void feature_2_cash_tick(Game& g);
void shot_2_cash_tick(Game& g);

}  // namespace scorvix
