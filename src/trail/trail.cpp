// The count of the earned squares onto the trail lamps, the bonus square,
// the boost, and the clearing of the trail for a new play.
#include "trail/trail.h"

#include "cabinet/cabinet.h"
#include "cabinet/nudges.h"
#include "cabinet/play.h"
#include "runtime/game.h"
#include "trail/trail_lamps.h"

namespace scorvix {

// The count is done without a bonus or a full trail: the play ends. A count
// made by a nudge leaves that to the nudge display, which ends the play once
// the nudges are spent; ending it here would take the nudges still held,
// arm start at once and make the next offers over the running display. The
// number runner's steps leave it to the runner's own end.
void end_trail_count(Game& g) {
    Cabinet& c = cabinet(g);
    if (c.any_enabled(NudgeBusy) || c.numberrun->enabled) return;
    startbut3(g);
}

// Only squares added now are counted: an old held number from an earlier
// play would start a count that never meets its position and runs on to a
// full trail.
void advance_trail(Game& g, int added) {
    if (added > 0)
        cabinet(g).numbers2->enable();
    else
        end_trail_count(g);
}

void numbers2_tick(Game& g) {
    Cabinet& c = cabinet(g);
    // A prize landed meanwhile (a runner's drop, a quick nudge) and the win
    // sequence owns the lamps: counting on into its flash would turn the
    // prize into a full trail of 1.00.
    if (c.feature_start->enabled) {
        c.numbers2->disable();
        return;
    }
    g.cue("trail.wav");
    int s = 1;
    while (s <= 8 && trail_lit(c, s)) ++s;
    if (s <= 8) {
        trail_light(c, s);
        if (s != c.trail_position) return;  // passing the bonus square gives nothing
        c.numbers2->disable();
        if (s == 4)
            start_trail_bonus(g);
        else
            end_trail_count(g);
        return;
    }
    // square 9, whatever the position: a full trail
    trail_light(c, 9);
    g.state.win = 1.0f;
    c.feature_start->enable();
    c.numbers2->disable();
}

void start_trail_bonus(Game& g) {
    Cabinet& c = cabinet(g);
    if (c.numberrun->enabled || g.state.win != 0.0f) return;
    c.start->disable();
    c.butflash->disable();
    g.cue("bonus.wav");
    c.trailheld->hide();
    c.transfer->disable();
    // A nudge display still showing would end mid-flash, arm start and
    // transfer and write over the bonus text. The flash gives up the nudges
    // left, so they go now, before a hold press can still spend one under
    // the flash, and the display ends here.
    g.state.nudges = 0;
    if (c.addnudges->enabled || c.nudgetimer->enabled) {
        c.addnudges->disable();
        c.nudgetimer->disable();
        c.add_step = 1;
        clear_nudge_display(c);
    }
    c.bonus_start_step = 1;  // a bonus stopped part-way by "New" flashes whole next time
    c.start_bonus->enable();
    c.trailskill->set_interval(40);  // the trail-skill runner always starts fast
}

void bonusnumbers_tick(Game& g) {
    Cabinet& c = cabinet(g);
    const int last = 4 + clamp_index(c.boost_squares, 5);
    if (!trail_lit(c, 9)) g.cue("trail.wav");
    int s = 5;
    while (s < last && trail_lit(c, s)) ++s;
    trail_light(c, s);
    if (s < last) return;
    c.bonusnumbers->disable();
    if (last == 9) {
        g.state.win = 1.0f;
        c.feature_start->enable();
        return;
    }
    c.transfer->enable();
    c.start->enable();
    c.show_bank_and_credits();
}

void init_trail_tick(Game& g) {
    Cabinet& c = cabinet(g);
    if (c.effect_step >= 9) {
        trail_dark(c, 1);
        c.init_trail_timer->disable();
        c.effect_step = 1;
        return;
    }
    trail_dark(c, 10 - (c.effect_step < 1 ? 1 : c.effect_step));
    c.effect_step += 1;
}

}  // namespace scorvix
