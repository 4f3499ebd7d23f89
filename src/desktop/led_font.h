// The dot-matrix LED display line: a 5x7 dot font and the drawing of one line.
#pragma once
#include <QColor>
#include <QPixmap>
#include <QSize>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace scorvix::desktop {

// Seven rows of five dots, bit 4 the leftmost dot.
using Glyph = std::array<std::uint8_t, 7>;

// The glyph of a code point; an unknown character shows a hollow box.
const Glyph& glyph_for(char32_t c);
bool has_glyph(char32_t c);

// The code points of a text that may be UTF-8 (a stray Latin-1 byte such as
// 0xA3 for the pound sign is taken as that character).
std::vector<char32_t> decode_text(const std::string& text);

// A 24-bit colour value (red in the low byte) as a QColor.
QColor colour_value(std::uint32_t v);

// How many character cells a line of this shape shows (26 on a long line).
int led_cells(int width_twips, int height_twips);

// Draws the line into a pixmap of `device_size` pixels: `cells` character
// cells from the left, lit dots in `lit`, unlit dots faint; `lit_on` false
// shows every dot unlit (the dark half of a blink).
QPixmap render_led_line(const std::string& text, QColor lit, bool lit_on, int cells, QSize device_size);

}  // namespace scorvix::desktop
