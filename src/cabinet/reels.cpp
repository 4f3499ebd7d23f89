// The three spin timers and the stops they draw, with the rules that keep
// an unearned line of three off the reels.
#include <cassert>

#include "cabinet/cabinet.h"
#include "cabinet/play.h"
#include "runtime/game.h"

namespace scorvix {

namespace {

// Frames shown at steps 1..4 (steps 5..8 repeat them), by timer and reel.
constexpr const char* kFrames[4][4][4] = {
    {},
    {{}, {"effect1", "effect4", "effect3", "effect2"},   // reelspin1: reel 1
         {"effect2", "effect1", "effect4", "effect3"},   //            reel 2
         {"effect3", "effect2", "effect1", "effect4"}},  //            reel 3
    {{}, {}, {"effect1", "effect3", "effect2", "effect4"},   // reelspin2: reel 2
             {"effect2", "effect4", "effect3", "effect1"}},  //            reel 3
    {{}, {}, {}, {"effect1", "effect2", "effect3", "effect4"}},  // reelspin3: reel 3
};

// The step is the shared spin_step, 1..8; out of range it shows the nearest.
void show_frames(Cabinet& c, int timer, int step) {
    assert(timer >= 1 && timer <= 3);
    const int f = (clamp_index(step, 8) - 1) % 4;
    for (int r = timer; r <= 3; ++r)
        if (!c.reel_held[r]) c.reel[r]->show(kFrames[timer][r][f]);
}

// One draw of a stop for reel r. A stop without a trail number leaves
// line_number as it was, so a number from a rejected draw stays.
void land(Game& g, int r) {
    Cabinet& c = cabinet(g);
    const int p = g.draw(16);
    const ReelStop& s = reel_stop(p);
    g.state.reel_pos[r] = static_cast<std::int16_t>(p);
    c.reel[r]->show(s.image);
    g.state.line_symbol[r] = std::string(s.symbol);
    if (s.trail_number > 0) c.line_number[r] = s.trail_number;
}

}  // namespace

void show_spin_frames(Cabinet& c, int timer, int step) { show_frames(c, timer, step); }

void reelspin_tick(Game& g, int timer) {
    Cabinet& c = cabinet(g);
    Timer& self = *c.reelspin[timer];
    if (timer == 1 && c.reel_held[1]) {
        self.disable();
        c.spin_step = 1;
        stop_reel(g, 1);
        return;
    }
    if (timer == 2 && c.reel_held[2]) {
        // its own first frame on reel 3, then reel 2 stops where it is held
        if (!c.reel_held[3]) c.reel[3]->show(kFrames[2][3][0]);
        stop_reel(g, 2);
        self.disable();
        return;
    }
    show_frames(c, timer, c.spin_step);
    if (c.spin_step == 4) {
        int mode = g.state.reelspin_mode;
        bool fast = mode == 1 || (mode == 3 && g.draw(3) == 3);
        if (fast) c.spin_step = 8;  // the stop follows within this tick
    }
    if (c.spin_step < 8) {
        c.spin_step += 1;
        return;
    }
    self.disable();
    g.cue("reelstop.wav");
    c.spin_step = 1;
    if (c.spin_in_armed) {
        if (timer == 3 || !c.dont_hold_any) c.spin_in_armed = false;
        spin_in_stop(g, timer);
    } else {
        stop_reel(g, timer);
    }
}

void stop_reel(Game& g, int r) {
    Cabinet& c = cabinet(g);
    MachineState& m = g.state;
    auto& ls = m.line_symbol;
    switch (r) {
    case 1:
        if (!c.reel_held[1]) {
            land(g, 1);
            // reels 2 and 3 held on a pair: reel 1 never completes it
            while (c.reel_held[2] && c.reel_held[3] && ls[2] == ls[3] && ls[1] == ls[2]) land(g, 1);
        }
        c.reelspin[2]->enable();
        break;
    case 2:
        if (!c.reel_held[2]) land(g, 2);
        if (c.reel_held[3])
            stop_reel(g, 3);
        else
            c.reelspin[3]->enable();
        break;
    case 3:
        if (!c.reel_held[3]) {
            const bool none_held = !c.reel_held[1] && !c.reel_held[2];
            land(g, 3);
            while ((ls[1] == ls[2] && c.pair_holds != 3 && ls[3] == ls[1]) ||
                   (none_held && ls[1] == ls[2] && ls[2] == ls[3]))
                land(g, 3);
        }
        end_of_spin(g);
        break;
    }
}

}  // namespace scorvix
