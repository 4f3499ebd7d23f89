// Nudges: the offer after a play, the two runners the stopper ends, the
// count coming in, the nudge display and the nudge of a reel.
#include "cabinet/cabinet.h"
#include "cabinet/paytable.h"
#include "cabinet/holds.h"
#include "cabinet/nudges.h"
#include "runtime/game.h"
#include "runtime/money.h"
#include "trail/trail.h"

namespace scorvix {

namespace {

constexpr const char* kHeldImage[5] = {"nudge0", "nudge1", "nudge12", "nudge123", "nudge1234"};
constexpr const char* kCountImage[5] = {"nudge0", "nudge1", "nudge2", "nudge3", "nudge4"};

void all_holds_show(Cabinet& c, const char* image) {
    for (int r = 1; r <= 3; ++r) c.hold[r]->show(image);
}

// A runner the player stops with the stopper picks the count.
void start_runner(Game& g, const char* text, Timer& runner) {
    Cabinet& c = cabinet(g);
    c.transfer->disable();
    c.displayline->set_text(text);
    c.stopper->enable();
    for (int r = 1; r <= 3; ++r) c.hold[r]->disable();
    runner.enable();
    c.start->disable();
}

}  // namespace

// 0 is a picture of its own (no lamp lit).
const char* held_image(int n) { return kHeldImage[nearest_index(n, 0, 4)]; }
const char* count_image(int n) { return kCountImage[nearest_index(n, 0, 4)]; }

void clear_nudge_display(Cabinet& c) {
    c.Picture1->show("nudge0");
    c.nudgenow->show("nudgenowpicdark");
}

void work_out_trail_busy(Game& g) {
    Cabinet& c = cabinet(g);
    c.trail_busy = c.any_enabled(TrailBusy);
}

void nudge_offer(Game& g) {
    Cabinet& c = cabinet(g);
    MachineState& m = g.state;
    c.nudge_draw = g.draw(6);
    if (!(c.nudge_draw == 3 && m.win == 0.0f && c.trail_position != 4 && c.trail_position <= 8 &&
          m.credits > 0.25f && !c.holds_offered)) {
        m.nudges = 0;
        return;
    }
    release_holds(g);
    c.trailheld->hide();

    // The kind; a payout between two bands keeps the last kind.
    const float pp = m.payout_percent;
    if (pp >= 0.0f && pp <= 75.0f)
        c.effect_step = 3;
    else if (pp >= 75.0f && pp <= 85.0f)
        c.effect_step = g.draw(3);
    else if (pp >= 86.0f && pp <= 100000000.0f)
        c.effect_step = 1;

    switch (c.effect_step) {
    case 1:
        // A payout between two bands of the count takes the band below, so
        // a plain award always gives at least one nudge.
        if (pp >= 0.0f && pp < 91.0f)
            m.nudges = static_cast<std::int16_t>(g.draw(4));
        else if (pp >= 91.0f && pp < 96.0f)
            m.nudges = static_cast<std::int16_t>(g.draw(3));
        else if (pp >= 96.0f && pp <= 100.0f)
            m.nudges = static_cast<std::int16_t>(g.draw(2));
        else if (pp > 100.0f)
            m.nudges = 1;
        all_holds_show(c, "holdpiclight");
        c.start->disable();
        if (m.nudges >= 1) c.addnudges->enable();
        break;
    case 2:
        start_runner(g, "      RANDOM NUDGES", *c.pseudo_nudges);
        break;
    case 3:
        start_runner(g, "       SKILL NUDGES", *c.skill_nudges);
        break;
    default:
        break;  // no nudges
    }
}

void skill_nudges_tick(Game& g) {
    Cabinet& c = cabinet(g);
    MachineState& m = g.state;
    c.start->disable();
    work_out_trail_busy(g);
    m.nudges = static_cast<std::int16_t>(m.nudges >= 1 && m.nudges < 4 ? m.nudges + 1 : 1);
    if (!c.trail_busy) c.Picture1->show(count_image(m.nudges));
    g.cue("ping.wav");
}

void pseudo_nudges_tick(Game& g) {
    Cabinet& c = cabinet(g);
    MachineState& m = g.state;
    work_out_trail_busy(g);
    if (!c.trail_busy) {
        c.Picture1->show("nudge0");
        c.effect_step = m.nudges;
    }
    do {
        m.nudges = static_cast<std::int16_t>(g.draw(4));
    } while (m.nudges == c.effect_step);  // never the same count twice in a row
    c.Picture1->show(count_image(m.nudges));
    g.cue("ping.wav");
}

void addnudges_tick(Game& g) {
    Cabinet& c = cabinet(g);
    const MachineState& m = g.state;
    c.start->disable();
    if (c.add_step >= 1 && c.add_step <= 4) {
        c.Picture1->show(held_image(c.add_step));
        g.cue("addnudge.wav");
        // The count is in; a count of 0 (a runner stopped before its first
        // tick) ends here too rather than never.
        c.add_step = c.add_step >= m.nudges ? 5 : c.add_step + 1;
        return;
    }
    c.add_step = 1;
    c.addnudges->disable();
    c.nudgetimer->enable();
    g.cue("nudgenow.wav");
}

void nudgetimer_tick(Game& g) {
    Cabinet& c = cabinet(g);
    MachineState& m = g.state;
    c.start->disable();
    work_out_trail_busy(g);
    if (c.trail_busy) {
        all_holds_show(c, "holdpicdark");
        c.nudgenow->show("nudgenowpicdark");
    } else {
        if (c.Picture1->image == "nudge0") c.Picture1->show(held_image(m.nudges));
        // The NUDGE NOW lamp flashes with the hold lamps, as its label asks.
        if (c.hold[1]->image == "holdpicdark") {
            all_holds_show(c, "holdpiclight");
            c.nudgenow->show("nudgenowpiclight");
        } else {
            all_holds_show(c, "holdpicdark");
            c.nudgenow->show("nudgenowpicdark");
        }
        if (c.nudge_phase == 1)
            c.displayline->set_text(m.nudges > 1 ? "    YOU HAVE " + std::to_string(m.nudges) + " NUDGES"
                                                 : std::string("     YOU HAVE 1 NUDGE"));
        else if (c.nudge_phase == 5)
            c.displayline->set_text("       * NUDGE NOW *");
        c.nudge_phase = c.nudge_phase >= 8 ? 1 : c.nudge_phase + 1;
    }
    if (m.nudges != 0) return;
    if (c.numbers2->enabled) return;  // the last nudge's squares are still being counted
    c.transfer->enable();
    // a nudge that landed a prize leaves start to the win sequence
    if (m.win < 1.0f) c.start->enable();
    c.show_bank_and_credits();
    if (m.win == 0.0f) g.cue("trail.wav");
    clear_nudge_display(c);
    all_holds_show(c, "holdpicdark");
    c.nudgetimer->disable();
    if (c.trail_position != 4 && m.win == 0.0f) dont_hold_any_offer(g);
}

void nudge_reel(Game& g, int r) {
    Cabinet& c = cabinet(g);
    MachineState& m = g.state;
    c.line_number[r] = 0;
    int p = m.reel_pos[r] - 1;
    if (p <= 0) p = 16;
    m.reel_pos[r] = static_cast<std::int16_t>(p);
    const ReelStop& s = reel_stop(p);
    c.reel[r]->show(s.image);
    m.line_symbol[r] = std::string(s.symbol);
    if (s.trail_number > 0) c.line_number[r] = s.trail_number;
    m.nudges -= 1;
    c.trail_position += c.line_number[r];
    score_line(g);
    if (m.win > 0.0f) return;
    if (c.line_number[r] > 0) advance_trail(g, c.line_number[r]);
    if (m.nudges == 0) c.show_bank_and_credits();
}

}  // namespace scorvix
