// Small pieces the side screens share: their blinking buttons, the phase
// counter of their animations and their headings.
#pragma once
#include <string>
#include <string_view>

#include "runtime/widget.h"

namespace scorvix {

// A button that blinks between its two faces: the light one when it shows
// the dark one, otherwise the dark one.
inline void blink_button(Widget& w, std::string_view light, std::string_view dark) {
    w.show(w.image == dark ? light : dark);
}

// The tick phases of the side screens' animations: 0 at load, then 1, 2, 1, 2 ...
// (so the first tick after loading changes nothing).
inline int next_phase(int phase) { return phase == 1 ? 2 : 1; }

// Dark ink of the side screens' solid backgrounds.
constexpr std::uint32_t kSideScreenBack = rgb(24, 4, 44);

// A heading or a line of text drawn straight onto the screen's background.
inline void style_label(Widget& w, std::string_view text, int points, std::uint32_t colour, int align = 2) {
    w.text = text;
    w.font_size = points;
    w.forecolour = colour;
    w.backcolour = kSideScreenBack;
    w.align = align;
    w.transparent = true;
}

}  // namespace scorvix
