// The ladder climb after a won gamble: a light runs up the active ladder
// and falls back to the new rung, whose value then becomes the win.
#pragma once

namespace scorvix {

class Game;

void start_climb(Game& g);
void cashwin_effect_tick(Game& g);
// Anything that leaves the offer while the light still runs ends the climb
// on the rung already won.
void settle_climb(Game& g);

}  // namespace scorvix
