#include "awards/climb.h"

#include "runtime/game.h"

namespace scorvix {

void start_climb(Game&) {}
void cashwin_effect_tick(Game&) {}
void settle_climb(Game&) {}

}  // namespace scorvix
