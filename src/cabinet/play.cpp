// The play cycle: the start press, the start-of-play reset, the end of a
// spin and startbut3, which makes the cabinet ready for the next play.
#include "cabinet/cabinet.h"
#include "cabinet/play.h"
#include "cabinet/paytable.h"
#include "cabinet/holds.h"
#include "cabinet/nudges.h"
#include "runtime/game.h"
#include "runtime/money.h"
#include "trail/trail.h"
#include "trail/trail_lamps.h"

namespace scorvix {

bool ready_for_play(Game& g) {
    Cabinet& c = cabinet(g);
    const MachineState& m = g.state;
    if (m.nudges > 0 || m.win >= 1.0f) return false;
    if (c.any_enabled(PlayBusy)) return false;  // the trail's and the awards' timers join the group
    if (const Screen* board = g.find("feature"); board && board->shown) return false;
    return true;
}

void start_pressed(Game& g) {
    Cabinet& c = cabinet(g);
    MachineState& m = g.state;
    c.start->disable();
    c.start->show("startpiclight");
    c.super_hold->disable();
    const int held = c.reel_held[1] + c.reel_held[2] + c.reel_held[3];
    if (held != 2) c.pair_holds = 0;

    if (c.spin_in_armed && m.credits > 0.0f) {
        // a free spin-in, no stake
        c.holds_offered = false;
        for (Timer* t : {c.dontholdany, c.letemspin}) {
            t->disable();
            t->set_interval(10);
        }
        c.text_step = 0;
        g.cue("like-it.wav");
        c.displayline->set_text("   * THE BOYS CLEVER *");
        c.effect_step = 0;
        c.start_spin_in->enable();
        return;
    }
    if (!(m.credits > 0.10f)) return;

    c.bad_hold_pressed = false;
    c.dont_hold_any = false;
    g.cue("start.wav");
    c.spin_in_armed = false;
    c.transfer->enable();
    take_stake(m);
    c.play_paid = true;
    c.show_bank_and_credits();
    reset_for_play(g);
    dim_cancel_and_free_holds(c);
    if (!c.trailheld->visible) {
        if (held == 0) {
            c.effect_step = 1;
            c.init_trail_timer->enable();
        } else {
            trail_all_dark(c);
        }
    }
    spin_reels(g);
}

void reset_for_play(Game& g) {
    Cabinet& c = cabinet(g);
    MachineState& m = g.state;
    m.win = 0.0f;
    c.trail_busy = false;
    m.award_name.clear();
    c.holds_offered = false;
    m.streak_total = 0.0f;
    if (!c.trailheld->visible) c.trail_position = 0;  // a held trail keeps its squares
    for (int r = 1; r <= 3; ++r) {
        c.line_number[r] = 0;
        if (!c.reel_held[r]) c.held_number[r] = 0;
    }
}

void spin_reels(Game& g) { cabinet(g).reelspin[1]->enable(); }

void end_of_spin(Game& g) {
    Cabinet& c = cabinet(g);
    MachineState& m = g.state;
    c.show_bank_and_credits();
    int added = 0;
    for (int r = 1; r <= 3; ++r) added += c.reel_held[r] ? c.held_number[r] : c.line_number[r];
    c.trail_position += added;
    c.transfer->enable();
    release_holds(g);
    score_line(g);
    // Only a spin a stake paid for is a play (a spin-in never ends here).
    if (c.play_paid) count_play(m);
    c.play_paid = false;
    if (m.win != 0.0f)
        startbut3(g);
    else
        advance_trail(g, added);
}

void startbut3(Game& g) {
    Cabinet& c = cabinet(g);
    const MachineState& m = g.state;
    if (m.credits > 0.0f) {
        trail_hold_chance(g);
        hold_offer(g);
        nudge_offer(g);
    }
    if (m.credits == 0.0f && m.bank == 0.0f && m.win == 0.0f) c.startattract->enable();
    // A nudge award being counted in and a prize waiting for the win
    // sequence both keep start disarmed; their own ends arm it.
    const bool nudge_award = c.pseudo_nudges->enabled || c.skill_nudges->enabled || c.addnudges->enabled;
    if (m.credits > 0.0f && !nudge_award && m.win < 1.0f)
        c.start->enable();
    else
        c.start->show("startpicdark");
}

}  // namespace scorvix
