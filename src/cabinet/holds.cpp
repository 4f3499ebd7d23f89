// The hold buttons, the cancel button and the hidden restart sequence.
#include "cabinet/cabinet.h"
#include "cabinet/startup.h"
#include "cabinet/holds.h"
#include "cabinet/nudges.h"
#include "runtime/game.h"
#include "trail/features.h"
#include "trail/reel_skill.h"

namespace scorvix {

namespace {

void bad_hold(Game& g) {
    Cabinet& c = cabinet(g);
    c.displayline->set_text("     *** BAD HOLD ***");
    g.cue("badhold.wav");
    c.spin_in_armed = false;
}

// Hold 3, hold 2, hold 1, hold 2, hold 3, hold 1 with no credits: a new game.
void restart_sequence_step(Game& g, int r) {
    Cabinet& c = cabinet(g);
    int& rs = c.restart_sequence;
    switch (r) {
    case 1:
        if (g.state.credits == 0.0f) {
            if (rs == 2)
                rs = 3;
            else if (rs == 5)
                new_game(g);
        }
        break;
    case 2:
        rs = rs == 1 ? 2 : rs == 3 ? 4 : 0;
        break;
    case 3:
        rs = rs == 4 ? 5 : 1;
        break;
    }
}

// "THE BOYS CLEVER" waits or the reels spin in: the line is decided, and
// a hold or a cancel now would turn the free spin-in into a real play that
// no stake paid for.
bool spin_in_running(Cabinet& c) {
    return c.start_spin_in->enabled || (c.spin_in_armed && c.any_enabled(SpinBusy));
}

}  // namespace

void hold_pressed(Game& g, int r) {
    Cabinet& c = cabinet(g);
    if (spin_in_running(c)) return;
    // Held nudges can always be spent, even if a challenge flag was left
    // standing: otherwise every press would be a bad hold and the nudge
    // display would never end.
    if (g.state.nudges >= 1) {
        nudge_reel(g, r);
        return;
    }
    if (c.dont_hold_any || c.bad_hold_pressed) {
        c.reel_held[r] = true;
        c.hold[r]->show("holdpiclight");
        c.dont_hold_any = false;
        c.bad_hold_pressed = true;
        bad_hold(g);
        return;
    }
    if ((r == 1 || r == 3) && stop_reel_skill(g, r)) {
        restart_sequence_step(g, r);
        return;
    }
    if (c.holds_offered && !c.reel_held[r]) {
        g.cue("hold.wav");
        c.reel_held[r] = true;
        c.hold[r]->show("holdpiclight");
        if (c.held_number[r] == 0) {
            c.held_number[r] = c.line_number[r];
            c.line_number[r] = 0;
        }
        check_pair_hold(g);
    }
    restart_sequence_step(g, r);
}

void check_pair_hold(Game& g) {
    Cabinet& c = cabinet(g);
    const auto& ls = g.state.line_symbol;
    if (c.dont_hold_any || c.pair_holds == 3) {
        bad_hold(g);
        return;
    }
    static constexpr int kPairs[3][3] = {{1, 2, 3}, {1, 3, 2}, {2, 3, 1}};  // the pair, then the other reel
    for (const auto& p : kPairs)
        if (c.reel_held[p[0]] && c.reel_held[p[1]] && !c.reel_held[p[2]] && symbols_match(ls[p[0]], ls[p[1]]))
            c.pair_holds += 1;
    if (c.pair_holds == 3) {
        c.spin_in_armed = true;
        c.transfer->disable();
        c.letemspin->enable();
        c.holds_offered = true;
        g.cue("wand.wav");
        c.dont_hold_any = false;
    }
}

void cancel_pressed(Game& g) {
    Cabinet& c = cabinet(g);
    if (spin_in_running(c)) return;
    if (c.trailskill->enabled) {
        slow_trail_skill(g);
    } else if (c.reel_held[1] || c.reel_held[2] || c.reel_held[3]) {
        c.cancelbutton->show("cancelpicdark");
        g.cue("cancel.wav");
        if (c.pair_holds > 0) {
            c.pair_holds -= 1;
            c.spin_in_armed = false;
        }
        if (c.bad_hold_pressed) {
            c.dont_hold_any = true;
            c.spin_in_armed = true;
            c.bad_hold_pressed = false;
            c.dontholdany->enable();
            g.cue("wand.wav");
        }
        for (int r = 1; r <= 3; ++r) c.reel_held[r] = false;  // the lamps follow under the button flash
    }
    undo_super_hold(g);
}

void dim_cancel_and_free_holds(Cabinet& c) {
    c.cancelbutton->show("cancelpicdark");
    for (int r = 1; r <= 3; ++r)
        if (!c.reel_held[r]) c.hold[r]->show("holdpicdark");
}

void release_holds(Game& g) {
    Cabinet& c = cabinet(g);
    c.holds_offered = false;
    for (int r = 1; r <= 3; ++r) {
        c.reel_held[r] = false;
        c.hold[r]->show("holdpicdark");
    }
}

}  // namespace scorvix
