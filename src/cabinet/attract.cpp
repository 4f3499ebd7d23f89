// Attract mode: when the money has run out the display scrolls its sales
// texts and the lamps chase, until a new game.
#include <array>

#include "cabinet/cabinet.h"
#include "cabinet/attract.h"
#include "runtime/game.h"
#include "trail/trail_lamps.h"

namespace scorvix {

namespace {

struct ScrollStep {
    int interval = 0;          // set before the text is shown; 0 keeps it
    const char* text = nullptr;  // nullptr leaves the line as it is
};

// A feature name is shown, blinks three times at 50 ms and is held for a
// second: seven steps from `first`.
constexpr void feature_name(std::array<ScrollStep, 105>& t, int first, const char* name) {
    for (int i = 0; i < 7; ++i) t[first + i].text = i % 2 == 0 ? name : "";
    t[first + 1].interval = 50;
    t[first + 6].interval = 1000;
}

constexpr std::array<ScrollStep, 105> make_scroll_table() {
    std::array<ScrollStep, 105> t{};
    t[1].text = "    MARROWQUILL STUDIO";
    t[2].text = "         PRESENT";
    t[3].text = "         SCORVIX";
    t[4].text = "         25P PLAY";
    t[5].text = "       \u00a315 JACKPOT";
    t[6].text = "";
    t[7].text = "    HAVE YOU PLAYED ALL";
    t[8].text = "       MY FEATURES";
    t[9].text = "         SUCH AS";
    feature_name(t, 10, "     * BAR STEPPER *");
    feature_name(t, 17, "      * MONEY BELT *");
    feature_name(t, 24, "        * CASHPOT *");
    feature_name(t, 31, "       * FAST CASH *");
    feature_name(t, 38, "       * REEL SKILL *");
    feature_name(t, 45, "      * PICK A WIN *");
    feature_name(t, 52, "      * REEL SKILL *");
    // step 59 changes nothing
    feature_name(t, 60, "   * SUPER MONEY BELT *");
    feature_name(t, 67, "      * LETS SPIN *");
    feature_name(t, 74, "      * WIN STREAK *");
    t[81].text = "        OR THE BIG";
    t[82] = {50, "   * JACKPOT REPEATER *"};
    for (int s = 83; s <= 95; ++s) t[s].text = s % 2 == 1 ? "" : "   * JACKPOT REPEATER *";
    t[96] = {1000, "   * JACKPOT REPEATER *"};
    t[97].text = "         IT CAN";
    t[98].text = "         REPEAT";
    t[99].text = "        ON AND ON";
    t[100].text = "      * ON AND ON *";
    t[101].text = "    * * ON AND ON * *";
    t[102].text = "  * * * ON AND ON * * *";
    t[103].text = "";
    t[104].text = "";
    return t;
}

constexpr std::array<ScrollStep, 105> kScroll = make_scroll_table();

}  // namespace

void startattract_tick(Game& g) {
    Cabinet& c = cabinet(g);
    const MachineState& m = g.state;
    if (!(m.credits == 0.0f && m.bank == 0.0f && m.win == 0.0f)) return;
    c.butflash->disable();
    c.scrolltimer->enable();
    c.flashtimer->enable();
    c.attracthold->enable();
    c.transfer->disable();
}

// The step is never reset, so attract mode goes on where it stopped.
void scrolltimer_tick(Game& g) {
    Cabinet& c = cabinet(g);
    const ScrollStep& s = kScroll[clamp_index(c.scroll_step, 104)];
    if (s.interval != 0) c.scrolltimer->set_interval(s.interval);
    if (s.text) c.displayline->set_text(s.text);
    c.scroll_step = c.scroll_step >= 104 ? 1 : c.scroll_step + 1;
}

void attracthold_tick(Game& g) {
    Cabinet& c = cabinet(g);
    struct Lamp {
        Widget* w;
        const char* light;
        const char* dark;
    };
    const Lamp lamps[6] = {{c.cancelbutton, "cancelpiclight", "cancelpicdark"},
                           {c.hold[1], "holdpiclight", "holdpicdark"},
                           {c.hold[2], "holdpiclight", "holdpicdark"},
                           {c.hold[3], "holdpiclight", "holdpicdark"},
                           {c.stopper, "stoppiclight", "stoppicdark"},
                           {c.start, "startpiclight", "startpicdark"}};
    const int s = clamp_index(c.chase_step, 24);
    if (s <= 6)
        lamps[s - 1].w->show(lamps[s - 1].light);
    else if (s <= 12)
        lamps[s - 7].w->show(lamps[s - 7].dark);
    else if (s <= 18)
        lamps[18 - s].w->show(lamps[18 - s].light);
    else
        lamps[24 - s].w->show(lamps[24 - s].dark);

    if (s % 2 == 0 && s <= 18) trail_light(c, s / 2);
    if (s == 20) trail_all_dark(c);
    switch (s) {
    case 2: case 18: c.Picture1->show("nudge1"); break;
    case 4: case 16: c.Picture1->show("nudge12"); break;
    case 6: case 14: c.Picture1->show("nudge123"); break;
    case 8: case 12: c.Picture1->show("nudge1234"); break;
    default: break;
    }
    c.chase_step = s >= 24 ? 1 : s + 1;
}

// The flashing logo's timer runs with attract mode. It has no interval of
// its own: the option gives it a calm one (two changes a second, well below
// the three a second that troubles players sensitive to flashing) and takes
// it away again, so with the option off it never ticks.
constexpr int kLogoFlashMs = 500;

void logo_flash_option_changed(Game& g) {
    Cabinet& c = cabinet(g);
    const int want = g.state.flash_logo ? kLogoFlashMs : 0;
    if (c.flashtimer->interval != want) c.flashtimer->set_interval(want);
    // switched off mid-flash: the logo and the lamp stay as attract left them
    if (!g.state.flash_logo && c.flashtimer->enabled) {
        c.toplogo->show("title");
        c.nudgenow->show("nudgenowpicdark");
    }
}

void flashtimer_tick(Game& g) {
    Cabinet& c = cabinet(g);
    if (!g.state.flash_logo) return;
    const bool lit = c.toplogo->image == "title2";
    c.toplogo->show(lit ? "title" : "title2");
    c.nudgenow->show(lit ? "nudgenowpicdark" : "nudgenowpiclight");
}

}  // namespace scorvix
