// Reel skill: reel 1 spins until hold 1, reel 3 steps until hold 3; a
// match steps reel 2 round until the line is made, which always pays.
#include "trail/reel_skill.h"

#include "cabinet/cabinet.h"
#include "cabinet/paytable.h"
#include "cabinet/reel_band.h"
#include "runtime/game.h"

namespace scorvix {

namespace {

// One stop down the band: 1 becomes 16.
int step_down(std::int16_t& pos) {
    pos = static_cast<std::int16_t>(pos <= 1 || pos > 16 ? 16 : pos - 1);
    return pos;
}

void show_stop(Game& g, int r) {
    const ReelStop& s = reel_stop(g.state.reel_pos[r]);
    cabinet(g).reel[r]->show(s.image);
    g.state.line_symbol[r] = std::string(s.symbol);
}

}  // namespace

void reelskill_intro_tick(Game& g) {
    Cabinet& c = cabinet(g);
    c.start->disable();
    switch (c.award_step) {
    case 1: case 3: case 5: case 7:
        c.transfer->disable();
        c.displayline->set_text("      * REEL SKILL *");
        break;
    case 2: case 4: case 6:
        c.displayline->set_text("");
        break;
    case 8:
        g.cue("hilo.wav");
        c.award_step = 1;
        c.start_reelskill->disable();
        c.reelskill->enable();
        c.stopper->disable();
        return;
    default:
        break;
    }
    c.award_step += 1;
}

void reelskill_tick(Game& g) {
    Cabinet& c = cabinet(g);
    c.start->disable();
    c.stopper->disable();
    switch (clamp_index(c.spin_step, 4)) {
    case 1:
        c.reel[1]->show("effect1");
        c.displayline->set_text("      * REEL SKILL *");
        break;
    case 2:
        c.reel[1]->show("effect2");
        break;
    case 3:
        c.reel[1]->show("effect3");
        c.displayline->set_text("");
        break;
    default:
        c.reel[1]->show("effect4");
        break;
    }
    step_down(g.state.reel_pos[1]);
    c.spin_step = c.spin_step >= 4 ? 1 : c.spin_step + 1;
}

void reelskill2_tick(Game& g) {
    Cabinet& c = cabinet(g);
    g.cue("dong.wav");
    const int p = step_down(g.state.reel_pos[3]);
    c.displayline->set_text(p % 2 == 1 ? "    * MATCH 1ST REEL *" : "");
    show_stop(g, 3);
}

void reelskill3_tick(Game& g) {
    Cabinet& c = cabinet(g);
    MachineState& m = g.state;
    g.cue("dong.wav");
    const int p = step_down(m.reel_pos[2]);
    c.displayline->set_text(p % 2 == 1 ? "    * NUDGING REEL 2 *" : "");
    show_stop(g, 2);
    if (m.line_symbol[2] == m.line_symbol[3]) {
        score_line(g);  // every line of three pays: the win sequence follows
        c.reelskill3->disable();
    }
}

bool stop_reel_skill(Game& g, int hold) {
    Cabinet& c = cabinet(g);
    MachineState& m = g.state;
    if (hold == 1 && c.reelskill->enabled) {
        c.hold[1]->show("holdpicdark");
        show_stop(g, 1);
        c.reelskill->disable();
        c.reelskill2->enable();
        return true;
    }
    if (hold == 3 && c.reelskill2->enabled) {
        c.reelskill2->disable();
        c.hold[3]->show("holdpicdark");
        if (m.line_symbol[3] != m.line_symbol[1]) {
            // No prize. The announcement disarmed transfer: arm it again
            // with start, so a player whose credits ran out can move the
            // bank onto them.
            c.start->enable();
            c.transfer->enable();
        } else {
            c.reelskill3->enable();
        }
        return true;
    }
    return false;
}

}  // namespace scorvix
