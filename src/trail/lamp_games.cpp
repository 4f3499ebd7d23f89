// The four lamp games of the trail bonus, each played with the stopper:
// TRAIL SKILL runs one lamp up the trail, SELECTOR lights it to a random
// height, TRAIL CLIMBER flashes it a pair at a time and STOPPER jumps one
// lamp among squares 5 to 9.
#include "cabinet/cabinet.h"
#include "runtime/game.h"
#include "trail/features.h"
#include "trail/trail.h"
#include "trail/trail_lamps.h"

namespace scorvix {

namespace {

void light_up_to(Cabinet& c, int top) {
    for (int s = 1; s <= top && s <= 9; ++s) trail_light(c, s);
}

void dark_up_to(Cabinet& c, int top) {
    for (int s = 1; s <= top && s <= 9; ++s) trail_dark(c, s);
}

void full_trail(Game& g) {
    g.state.win = 1.0f;
    cabinet(g).feature_start->enable();
}

void stopper_done(Cabinet& c) {
    c.stopper->disable();
    c.stopper->show("stoppicdark");
}

}  // namespace

// TRAIL SKILL ----------------------------------------------------------------

void start_trail_skill(Game& g) {
    Cabinet& c = cabinet(g);
    c.trail_position = 0;
    trail_all_dark(c);
    c.trail_flash->disable();
    c.numbers2->disable();
    c.trailskill->enable();
    c.stopper->enable();
}

void trailskill_tick(Game& g) {
    Cabinet& c = cabinet(g);
    g.cue("trail.wav");
    c.trail_position = c.trail_position >= 9 || c.trail_position < 0 ? 1 : c.trail_position + 1;
    trail_dark(c, c.trail_position == 1 ? 9 : c.trail_position - 1);
    trail_light(c, c.trail_position);
}

// The count relights the squares up to where the runner stood and ends the
// play there (or starts the bonus again on 4, or gives a full trail on 9);
// start is armed by that end, not while the lamps still climb. A press
// before the runner has shown its first lamp is not a catch.
void catch_trail_skill(Game& g) {
    Cabinet& c = cabinet(g);
    if (c.trail_position < 1 || c.trail_position > 9) return;
    c.transfer->enable();
    c.stopper->disable();
    c.trailskill->disable();
    trail_all_dark(c);
    c.numbers2->enable();
    if (c.trail_position != 4 && c.trail_position != 9) c.show_bank_and_credits();
}

// 30 ms slower a press. The sequencer's longest interval (65535 ms) is the
// slowest it gets: further presses change nothing, and the runner never
// stops or turns fast again.
void slow_trail_skill(Game& g) {
    Timer& t = *cabinet(g).trailskill;
    t.set_interval(t.interval + 30);
}

// SELECTOR -------------------------------------------------------------------

void start_selector(Game& g) {
    Cabinet& c = cabinet(g);
    c.trail_position = 0;
    trail_all_dark(c);
    c.selector_ticks = 0;
    c.selector->enable();
    c.stopper->enable();
}

// Ten ticks at most; without a press the tenth decides.
void selector_tick(Game& g) {
    Cabinet& c = cabinet(g);
    c.selector_previous = c.trail_position;
    dark_up_to(c, c.selector_previous);
    do {
        c.trail_position = g.draw(9);
    } while (c.trail_position == c.selector_previous);
    // never square 9 while the machine has paid out 90 % or more
    if (g.state.payout_percent >= 90.0f && c.trail_position == 9) c.trail_position = 8;
    light_up_to(c, c.trail_position);
    g.cue("select.wav");
    c.selector_ticks += 1;
    if (c.selector_ticks < 10) return;
    c.selector_ticks = 0;
    c.stopper->disable();
    c.selector->disable();
    // start only in the ordinary ending: a press would otherwise reset a
    // full trail's win or the bonus about to start
    if (trail_lit(c, 9)) {
        full_trail(g);
    } else if (trail_lit(c, 4) && !trail_lit(c, 5)) {
        start_trail_bonus(g);
    } else {
        c.start->enable();
        c.transfer->enable();
        c.show_bank_and_credits();
    }
}

void catch_selector(Game& g) {
    Cabinet& c = cabinet(g);
    stopper_done(c);
    c.selector->disable();
    c.selector_ticks = 0;
    switch (c.trail_position) {
    case 4:
        start_trail_bonus(g);
        break;
    case 9:
        full_trail(g);
        break;
    default:
        c.transfer->enable();
        c.start->enable();
        c.show_bank_and_credits();
        break;
    }
}

// TRAIL CLIMBER --------------------------------------------------------------

namespace {

struct ClimbPair {
    int lower, upper;  // squares flashed; the upper one is tested by a press
    int miss;          // trail position after a miss
};

constexpr ClimbPair kPairs[6] = {{0, 0, 0}, {1, 2, 0}, {3, 4, 2}, {5, 6, 4}, {7, 8, 6}, {9, 9, 8}};

const ClimbPair& climb_pair(const Cabinet& c) { return kPairs[clamp_index(c.climb_pair, 5)]; }

void set_pair(Cabinet& c, const ClimbPair& p, bool lit) {
    for (int s = p.lower; s <= p.upper; ++s) lit ? trail_light(c, s) : trail_dark(c, s);
}

}  // namespace

void start_trail_climber(Game& g) {
    Cabinet& c = cabinet(g);
    c.trail_position = 0;
    c.climb_pair = 1;  // a climb stopped part-way by "New" starts at the bottom again
    c.numbers2->disable();
    c.trail_flash->disable();
    trail_all_dark(c);
    c.trailclimb->enable();
    c.stopper->enable();
}

// The pair blinks: 150 ms lit, 150 ms dark.
void trailclimb_tick(Game& g) {
    Cabinet& c = cabinet(g);
    const ClimbPair& p = climb_pair(c);
    if (!trail_lit(c, p.lower)) {
        g.cue("trail.wav");
        c.stopper->show("stoppiclight");
        set_pair(c, p, true);
    } else {
        c.stopper->show("stoppicdark");
        set_pair(c, p, false);
    }
}

void catch_trail_climber(Game& g) {
    Cabinet& c = cabinet(g);
    const int pair = clamp_index(c.climb_pair, 5);
    const ClimbPair& p = kPairs[pair];
    if (trail_lit(c, p.upper)) {
        if (pair < 5) {
            c.climb_pair = pair + 1;  // caught: the pair stays lit, the next one flashes
            return;
        }
        c.stopper->disable();
        c.trailclimb->disable();
        c.climb_pair = 1;
        c.trail_position = 9;
        full_trail(g);
        return;
    }
    if (pair == 3) {
        // missed on squares 5 and 6: back on the bonus square
        c.climb_pair = 1;
        c.trailclimb->disable();
        c.trail_position = 4;
        start_trail_bonus(g);
        return;
    }
    c.stopper->disable();
    c.start->enable();
    c.show_bank_and_credits();
    c.transfer->enable();
    c.climb_pair = 1;
    c.trailclimb->disable();
    c.trail_position = p.miss;
    if (pair != 1) trail_hold_chance(g);
}

// STOPPER --------------------------------------------------------------------

void start_trail_stopper(Game& g) {
    Cabinet& c = cabinet(g);
    c.trailstopper->enable();
    c.stopper->enable();
}

// The trail stands lit to the bonus square; one lamp jumps among 5 to 9.
void trailstopper_tick(Game& g) {
    Cabinet& c = cabinet(g);
    if (c.trail_position >= 5 && c.trail_position <= 9) trail_dark(c, c.trail_position);
    g.cue("pick.wav");
    c.trail_position = g.draw(5) + 4;
    trail_light(c, c.trail_position);
}

// The count relights the squares up to the caught one, passing the bonus
// square; its end arms start. A press before the first jump is not a catch.
void catch_trail_stopper(Game& g) {
    Cabinet& c = cabinet(g);
    if (c.trail_position < 5 || c.trail_position > 9) return;
    c.transfer->enable();
    c.trailstopper->disable();
    stopper_done(c);
    trail_all_dark(c);
    c.numbers2->enable();
}

}  // namespace scorvix
