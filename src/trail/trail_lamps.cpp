/*
 * Marks trail squares lit or dark by setting the back and text colours of the cabinet's trail
 * widgets, and reads lit-ness back from the back colour.
 */
#include "trail/trail_lamps.h"

#include "cabinet/cabinet.h"

namespace scorvix {

void trail_light(Cabinet& c, int square) {
    Widget& w = *c.trail[clamp_index(square, 9)];
    w.backcolour = kTrailLitBack;
    w.forecolour = kTrailLitText;
}

void trail_dark(Cabinet& c, int square) {
    Widget& w = *c.trail[clamp_index(square, 9)];
    w.backcolour = kTrailDarkBack;
    w.forecolour = kTrailDarkText;
}

// Only the back colour is compared, so the text colour never changes the answer.
bool trail_lit(const Cabinet& c, int square) { return c.trail[clamp_index(square, 9)]->backcolour == kTrailLitBack; }

void trail_all_dark(Cabinet& c) {
    // Squares 1 through 9, the whole trail.
    for (int i = 1; i <= 9; ++i) trail_dark(c, i);
}

void trail_all_lit(Cabinet& c) {
    for (int i = 1; i <= 9; ++i) trail_light(c, i);
}

}  // namespace scorvix
