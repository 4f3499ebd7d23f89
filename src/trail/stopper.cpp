// The stopper button: it ends whichever sequence is waiting for it.
#include "cabinet/cabinet.h"
#include "cabinet/award_spins.h"
#include "runtime/game.h"
#include "trail/features.h"
#include "trail/repeat_chance.h"
#include "trail/trail.h"

namespace scorvix {

namespace {

// A nudge runner stopped: the count showing now is awarded.
void award_nudge_count(Cabinet& c) {
    for (int r = 1; r <= 3; ++r) {
        c.hold[r]->show("holdpiclight");
        c.hold[r]->enable();
    }
    c.addnudges->enable();
}

}  // namespace

// The checks run in this order. The money belt's stop request does not end
// the pass; the trail bonus's shuffle and the repeat chance's flip do. After
// that every sequence that is running is served in the same pass.
void stopper_pressed(Game& g) {
    Cabinet& c = cabinet(g);
    MachineState& m = g.state;
    if (m.award_name == "moneybelt" || m.award_name == "supermoneybelt") {
        c.stopper->disable();
        m.award_name = "moneybelt";
        c.belt_stop = 2;  // the belt reads it at its next tick
        g.cue("collect.wav");
    }
    if (c.bonus_timer->enabled) {
        take_feature(g);
        return;
    }
    if (stop_repeat_chance(g)) return;
    if (c.skill_nudges->enabled) {
        c.skill_nudges->disable();
        c.stopper->disable();
        award_nudge_count(c);
    }
    if (c.pseudo_nudges->enabled) {
        c.stopper->disable();
        c.pseudo_nudges->disable();
        award_nudge_count(c);
    }
    if (m.award_name == "pickawin") {
        g.cue("lucky.wav");
        m.pickawin_flag = true;  // the prize standing now is kept
    }
    if (c.rollem->enabled) stop_reel_roll(g);
    if (c.selector->enabled) catch_selector(g);
    if (c.trailstopper->enabled) catch_trail_stopper(g);
    if (c.trailskill->enabled) catch_trail_skill(g);
    if (c.trailclimb->enabled) catch_trail_climber(g);
}

}  // namespace scorvix
