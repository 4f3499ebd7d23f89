// The win sequence: about six seconds of lamp chase, trail flash and
// announcement before a prize of 1.00 or more goes to the feature board.
#include <array>
#include <cassert>
#include <string>

#include "cabinet/cabinet.h"
#include "cabinet/holds.h"
#include "cabinet/nudges.h"
#include "runtime/game.h"
#include "runtime/money.h"
#include "trail/trail.h"
#include "trail/trail_lamps.h"

namespace scorvix {

namespace {

enum class Chase { A, B, C, D };

// Steps 1..28 are A B C D seven times; 29..46 run the tail below.
Chase chase_phase(int step) {
    static constexpr std::array<Chase, 18> kTail = {
        Chase::C, Chase::D, Chase::A, Chase::B, Chase::C, Chase::D, Chase::C, Chase::D, Chase::A,
        Chase::B, Chase::C, Chase::D, Chase::C, Chase::D, Chase::A, Chase::B, Chase::C, Chase::D};
    assert(step >= 1 && step <= 46);  // the caller runs the chase on these steps only
    step = clamp_index(step, 46);
    if (step <= 28) return static_cast<Chase>((step - 1) % 4);
    return kTail[static_cast<std::size_t>(step - 29)];
}

// Each lamp of the chase by its lit and dark image.
struct LampImages {
    const char* light;
    const char* dark;
};
constexpr LampImages kStartLamp{"startpiclight", "startpicdark"}, kCancelLamp{"cancelpiclight", "cancelpicdark"},
    kHoldLamp{"holdpiclight", "holdpicdark"}, kStopperLamp{"stoppiclight", "stoppicdark"};

void light(Widget* w, const LampImages& images, bool lit) { w->show(lit ? images.light : images.dark); }

void chase(Cabinet& c, int step) {
    auto start = [&](bool lit) { light(c.start, kStartLamp, lit); };
    auto cancel = [&](bool lit) { light(c.cancelbutton, kCancelLamp, lit); };
    auto hold = [&](int r, bool lit) { light(c.hold[r], kHoldLamp, lit); };
    auto stopper = [&](bool lit) { light(c.stopper, kStopperLamp, lit); };
    switch (chase_phase(step)) {
    case Chase::A:
        start(true); cancel(true); hold(1, false); stopper(false);
        break;
    case Chase::B:
        hold(1, true); stopper(true); start(false); cancel(false);
        break;
    case Chase::C:
        hold(2, true); hold(3, true); hold(1, false); stopper(false);
        break;
    case Chase::D:
        hold(1, true); stopper(true); hold(2, false); hold(3, false);
        break;
    }
}

// Every tick keeps the cabinet quiet: nothing can be pressed while the
// sequence runs.
void quiet_cabinet(Game& g) {
    Cabinet& c = cabinet(g);
    c.start->disable();
    c.start->show("startpicdark");
    g.state.nudges = 0;
    clear_nudge_display(c);
    dim_cancel_and_free_holds(c);
    c.pair_holds = 0;
    c.spin_in_armed = false;
    release_holds(g);
    c.transfer->disable();
    c.butflash->disable();
}

void announce(Game& g) {
    Cabinet& c = cabinet(g);
    const MachineState& m = g.state;
    g.cue("jackpot.wav");
    // A full trail is a position of 9 or more (a count may pass 9) with its
    // 1.00; a line prize landed on the way there is announced as a win.
    if (m.win == 1.0f && c.trail_position >= 9)
        c.displayline->set_text("  YOU HAVE A FULL TRAIL");
    else
        c.displayline->set_text("    YOU HAVE WON " + money_text(m.win));
    if (m.win == 15.0f) c.displayline->set_text("      J A C K P O T");
}

void hand_over(Game& g) {
    Cabinet& c = cabinet(g);
    c.show_bank_and_credits();
    c.butflash->enable();
    c.feature_start->disable();
    g.show(g.load("feature"));
}

}  // namespace

void feature_start_tick(Game& g) {
    Cabinet& c = cabinet(g);
    quiet_cabinet(g);
    switch (c.award_step) {
    case 2:
        announce(g);
        break;
    case 15:
        c.trail_position = 0;
        c.displayline->set_text(g.state.win == 15.0f ? "     R E P E A T E R"
                                                     : "     STARTING SCORVIX");
        break;
    default:
        if (c.award_step >= 50 && c.award_step <= 9999) {
            hand_over(g);
            return;  // award_step stays where it is
        }
        break;
    }
    switch (c.win_flash_phase) {
    case 1:
        trail_all_lit(c);
        c.trailheld->hide();
        c.nudgenow->show("nudgenowpiclight");
        c.Picture1->show("nudge1234");
        break;
    case 2:
        trail_all_dark(c);
        c.trailheld->unhide();
        c.Picture1->show("nudge0");
        c.nudgenow->show("nudgenowpicdark");
        break;
    default:
        break;
    }
    if (c.award_step >= 1 && c.award_step <= 46) chase(c, c.award_step);
    c.award_step += 1;
    c.win_flash_phase = c.win_flash_phase == 2 ? 1 : c.win_flash_phase + 1;
}

}  // namespace scorvix
