/*
 * Builds the win guide: a heading, the pay-table picture and a back button that closes the screen,
 * blinking on a 150 ms timer.
 */
#include "screens/win_guide.h"

#include "runtime/game.h"
#include "screens/side_screen.h"

namespace scorvix {

WinGuide::WinGuide(Game& game) : Screen(game, "wintable") {
    caption = "Reel Wins";
    width = 6600;
    height = 7560;
    resizable = false;
    closes_on_deactivate = true;  // a click anywhere outside closes it
    backcolour = kSideScreenBack;
    Label1 = &add_widget(WidgetKind::Label, "Label1", {0, 150, 6600, 600});
    style_label(*Label1, "WIN GUIDE", 22, rgb(255, 214, 40));
    Picture2 = &add_picture("Picture2", {300, 840, 6000, 5700}, "paytable");
    Picture3 = &add_button("Picture3", {2700, 6720, 1200, 600}, "backlight", [this] { g.unload(*this); });
    Timer1 = &add_timer("Timer1", 150, true, [this] { timer1_tick(); });
}

// The button starts on its light face, so the first tick shows the dark one and each later tick
// swaps back.
void WinGuide::timer1_tick() { blink_button(*Picture3, "backlight", "backdark"); }

}  // namespace scorvix
