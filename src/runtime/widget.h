// The screen model: everything a player can see lives here, and the desktop
// only renders it. Geometry is in twips (15 per pixel at 100 %).
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace scorvix {

struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
};

enum class WidgetKind {
    Picture,      // shows a stored image; a button when it has a press handler
    TextLamp,     // caption on a back colour (trail squares, board rungs)
    Label,        // plain text
    DisplayLine,  // dot-matrix LED line
    TextBox,      // text the player types
    Button,       // a push button with a caption (dialog-style)
};

// 24-bit colour value: blue * 65536 + green * 256 + red.
constexpr std::uint32_t rgb(int r, int g, int b) {
    return static_cast<std::uint32_t>(b) << 16 | static_cast<std::uint32_t>(g) << 8 |
           static_cast<std::uint32_t>(r);
}

struct Widget {
    WidgetKind kind = WidgetKind::Picture;
    std::string name;
    Rect geom;
    std::string image;  // "" when none
    bool enabled = true;
    bool visible = true;
    std::string text;
    std::uint32_t backcolour = 0;
    std::uint32_t forecolour = 0;
    std::uint32_t colour = rgb(255, 0, 0);  // display line: colour of lit dots
    bool blink = false;
    int font_size = 0;  // points, for text lamps and labels; 0 = default
    // Labels: 0 left, 1 right, 2 centred; a transparent label shows the
    // screen's picture behind its text instead of its back colour.
    int align = 0;
    bool transparent = false;

    // Mouse-down and mouse-up; a disarmed button ignores both.
    std::function<void()> on_press;
    std::function<void()> on_release;

    void show(std::string_view img) { image = img; }
    void enable() { enabled = true; }
    void disable() { enabled = false; }
    void set_text(std::string_view t) { text = t; }
    void hide() { visible = false; }
    void unhide() { visible = true; }
};

}  // namespace scorvix
