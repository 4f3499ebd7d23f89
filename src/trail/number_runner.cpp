// NUMBER RUNNER: all three reels drop one stop three times, each drop's
// trail numbers counted and its line scored.
#include "cabinet/cabinet.h"
#include "cabinet/paytable.h"
#include "runtime/game.h"
#include "trail/features.h"
#include "trail/trail.h"

namespace scorvix {

void take_number_runner(Game& g) {
    Cabinet& c = cabinet(g);
    g.state.nudges = 0;
    c.trail_flash->disable();
    c.numbers2->disable();
    c.runner_count = 0;
    c.numberrun->enable();
}

namespace {

void stop_runner(Cabinet& c) {
    c.runner_count = 0;
    c.numberrun->disable();
}

}  // namespace

// While the runner runs, the count of each drop does not end the play (see
// the count); the runner's own end arms start once the lamps have caught
// up. A paying line or a full trail stops it at once and leaves start to
// the win sequence.
void numberrun_tick(Game& g) {
    Cabinet& c = cabinet(g);
    MachineState& m = g.state;
    if (m.win > 0.0f || c.trail_position >= 9) {
        stop_runner(c);
        return;
    }
    if (c.runner_count >= 3) {
        if (c.numbers2->enabled) return;  // the last drop is still being counted
        c.start->enable();
        c.show_bank_and_credits();
        c.transfer->enable();
        stop_runner(c);
        return;
    }
    for (int r = 1; r <= 3; ++r) step_reel(g, r, -1);
    const int added = c.line_number[1] + c.line_number[2] + c.line_number[3];
    c.trail_position += added;
    advance_trail(g, added);
    score_line(g);
    c.runner_count += 1;
}

}  // namespace scorvix
