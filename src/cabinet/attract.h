// Attract mode and the button flasher.
#pragma once

namespace scorvix {

class Game;

void startattract_tick(Game& g);
void scrolltimer_tick(Game& g);
void attracthold_tick(Game& g);
void flashtimer_tick(Game& g);
// The flashing-logo option gives the logo's timer its rate, or none.
void logo_flash_option_changed(Game& g);
void butflash_tick(Game& g);

}  // namespace scorvix
