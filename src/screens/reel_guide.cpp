#include "screens/reel_guide.h"

#include <array>

#include "runtime/game.h"
#include "screens/side_screen.h"

namespace scorvix {

namespace {

constexpr int kDesignTop = 600;

// The frame tops by reel position. Position 16 is drawn first on the strip,
// above position 1; reels 2 and 3 sit a little lower on the first stops.
constexpr std::array<int, 17> kReel1Tops = {0,    690,  1180, 1660, 2160, 2670, 3170, 3650, 4140,
                                            4650, 5160, 5640, 6070, 6540, 7000, 7535, 200};
constexpr std::array<int, 17> kReel23Tops = {0,    750,  1240, 1720, 2220, 2730, 3200, 3680, 4140,
                                             4650, 5160, 5640, 6070, 6540, 7000, 7535, 260};

}  // namespace

int frame_top(int reel, int position) {
    if (position < 1 || position > 16) return kDesignTop;
    return reel == 1 ? kReel1Tops[position] : kReel23Tops[position];
}

ReelGuide::ReelGuide(Game& game) : Screen(game, "reelguide") {
    caption = "Scorvix Reel Guide";
    width = 9000;
    height = 8400;
    resizable = false;
    closes_on_deactivate = true;  // a click anywhere outside closes it
    backcolour = kSideScreenBack;
    Label1 = &add_widget(WidgetKind::Label, "Label1", {240, 600, 3360, 1200});
    style_label(*Label1, "REEL GUIDE", 24, rgb(255, 214, 40));
    Label2 = &add_widget(WidgetKind::Label, "Label2", {360, 2160, 3120, 3000});
    style_label(*Label2,
                "The three reels carry the same band of sixteen symbols.\n\n"
                "The frames show the symbols that stood on the win line when the guide was opened.\n\n"
                "A number in a gold disc climbs the number trail when it lands on the line.",
                10, rgb(235, 225, 255), 0);

    // left, middle and right columns follow reels 1, 2 and 3
    const char* const strips[4] = {"", "Image2", "Image1", "Image3"};
    const int lefts[4] = {0, 3840, 5640, 7440};
    for (int r = 1; r <= 3; ++r) strip[r] = &add_picture(strips[r], {lefts[r], 280, 945, 7830}, "reel");
    for (int r = 1; r <= 3; ++r)
        frame[r] = &add_picture("Shape" + std::to_string(r), {lefts[r], kDesignTop, 975, 550}, "reelframe");

    Picture1 = &add_button("Picture1", {1320, 7200, 1200, 600}, "backlight", [this] { g.unload(*this); });
    Timer1 = &add_timer("Timer1", 200, true, [this] { timer1_tick(); });
}

// The frames show where the reels stand now; they do not follow later spins.
void ReelGuide::on_load() {
    for (int r = 1; r <= 3; ++r) frame[r]->geom.top = frame_top(r, g.state.reel_pos[r]);
    for (int r = 1; r <= 3; ++r) strip[r]->show("reel");
}

void ReelGuide::timer1_tick() { blink_button(*Picture1, "backlight", "backdark"); }

}  // namespace scorvix
