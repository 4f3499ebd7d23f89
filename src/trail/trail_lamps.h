// The nine trail squares as lamps: lit is a red back with yellow text.
#pragma once

namespace scorvix {

class Cabinet;

constexpr unsigned kTrailLitBack = 255, kTrailLitText = 65535;
constexpr unsigned kTrailDarkBack = 192, kTrailDarkText = 0;

void trail_light(Cabinet& c, int square);
void trail_dark(Cabinet& c, int square);
// A square is lit exactly when its back colour is 255.
bool trail_lit(const Cabinet& c, int square);
void trail_all_dark(Cabinet& c);
void trail_all_lit(Cabinet& c);

}  // namespace scorvix
