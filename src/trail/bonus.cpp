// The trail bonus: the cabinet flashes "B O N U S", then the twelve feature
// names shuffle on the display line until the stopper takes one.
#include <array>
#include <string_view>

#include "cabinet/cabinet.h"
#include "cabinet/play.h"
#include "runtime/game.h"
#include "trail/features.h"

namespace scorvix {

namespace {

struct Feature {
    std::string_view shuffle;  // while the names shuffle
    std::string_view taken;    // once the stopper has taken it
};

// Rows 1..12; the two texts differ in their leading spaces on some rows.
constexpr std::array<Feature, 13> kFeatures = {{
    {},
    {"      * SUPER HOLD *", "      * SUPER HOLD *"},
    {"      * TRAIL SKILL *", "     * TRAIL SKILL *"},
    {"       * SELECTOR *", "       * SELECTOR *"},
    {"     * TRAIL CLIMBER *", "    * TRAIL CLIMBER *"},
    {"        * RESPIN *", "        * RESPIN *"},
    {"        * BOOST *", "        * BOOST *"},
    {"      * SUPER BOOST *", "      * SUPER BOOST *"},
    {"        * NUDGES *", "        * NUDGES *"},
    {"       * ADD AGAIN *", "      * ADD AGAIN *"},
    {"       * SPIN A WIN *", "      * SPIN A WIN *"},
    {"        * STOPPER *", "       * STOPPER *"},
    {"     * NUMBER RUNNER *", "    * NUMBER RUNNER *"},
}};

const Feature& feature(int pick) { return kFeatures[static_cast<std::size_t>(clamp_index(pick, 12))]; }

// The lamps of the flash: the cancel, hold, stopper and start buttons.
void flash_lamps(Cabinet& c, bool lit) {
    const char* suffix = lit ? "light" : "dark";
    c.cancelbutton->show(std::string("cancelpic") + suffix);
    for (int r = 1; r <= 3; ++r) c.hold[r]->show(std::string("holdpic") + suffix);
    c.stopper->show(std::string("stoppic") + suffix);
    c.start->show(std::string("startpic") + suffix);
}

}  // namespace

// 21 ticks of 50 ms. Start and transfer stay disarmed every tick: a nudge
// display or a transfer that ended just before the bonus may have armed them.
void start_bonus_tick(Game& g) {
    Cabinet& c = cabinet(g);
    const int step = c.bonus_start_step;
    c.transfer->disable();
    c.start->disable();
    c.holds_offered = false;
    c.bonus_pick = 1;
    if (step == 1) {
        c.displayline->set_text("     *  B O N U S  *");
        g.state.nudges = 0;
    }
    if (step >= 1 && step <= 20) {
        const bool odd = step % 2 == 1;
        if (step >= 2) c.displayline->blink = odd;
        flash_lamps(c, odd);
    }
    if (step >= 21) {
        c.stopper->enable();
        c.bonus_timer->enable();
        c.butflash->enable();
        c.start_bonus->disable();
        c.bonus_start_step = 0;
    }
    c.bonus_start_step += 1;
}

void bonus_timer_tick(Game& g) {
    Cabinet& c = cabinet(g);
    c.transfer->disable();
    c.start->disable();
    do {
        c.bonus_pick = g.draw(12);
    } while (c.bonus_pick == c.bonus_pick_previous);  // never the same name twice running
    g.cue("pick.wav");
    c.displayline->set_text(feature(c.bonus_pick).shuffle);
    c.bonus_pick_previous = c.bonus_pick;
}

void take_feature(Game& g) {
    Cabinet& c = cabinet(g);
    g.cue("collect.wav");
    c.bonus_timer->disable();
    c.stopper->disable();
    c.stopper->show("stoppicdark");
    c.displayline->set_text(feature(c.bonus_pick).taken);
    switch (clamp_index(c.bonus_pick, 12)) {
    case 1: take_super_hold(g); break;
    case 2: start_trail_skill(g); break;
    case 3: start_selector(g); break;
    case 4: start_trail_climber(g); break;
    case 5: take_respin(g); break;
    case 6: take_boost(g); break;
    case 7: take_super_boost(g); break;
    case 8: take_nudges(g); break;
    case 9: take_add_again(g); break;
    case 10: take_spin_a_win(g); break;
    case 11: start_trail_stopper(g); break;
    case 12: take_number_runner(g); break;
    }
}

void end_feature_without_win(Game& g) {
    Cabinet& c = cabinet(g);
    c.transfer->enable();
    c.show_bank_and_credits();
    startbut3(g);
}

}  // namespace scorvix
