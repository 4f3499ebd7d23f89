// SUPER HOLD: the reels that are not held rock one stop to either side while
// the player picks holds for a free choice of the next play.
#include "cabinet/cabinet.h"
#include "cabinet/reel_band.h"
#include "runtime/game.h"
#include "trail/features.h"

namespace scorvix {

void step_reel(Game& g, int r, int by) {
    Cabinet& c = cabinet(g);
    MachineState& m = g.state;
    int p = m.reel_pos[r] + by;
    if (p < 1) p = 16;
    if (p > 16) p = 1;
    m.reel_pos[r] = static_cast<std::int16_t>(p);
    const ReelStop& s = reel_stop(p);
    c.reel[r]->show(s.image);
    m.line_symbol[r] = std::string(s.symbol);
    c.line_number[r] = s.trail_number;
}

void take_super_hold(Game& g) {
    Cabinet& c = cabinet(g);
    for (int r = 1; r <= 3; ++r) c.super_hold_saved_pos[r] = g.state.reel_pos[r];
    c.trail_position = 0;
    c.super_hold_step = 0;
    c.holds_offered = true;
    c.super_hold->enable();
    c.start->enable();
    // With no credits left the start press can do nothing: the transfer
    // leads on (the bonus disarmed it).
    c.transfer->enable();
}

// Steps 1, 4 and 5 move back, 2 and 3 forward; after 5 comes 2.
void super_hold_tick(Game& g) {
    Cabinet& c = cabinet(g);
    if (!c.reel_held[1] || !c.reel_held[2] || !c.reel_held[3]) g.cue("dong.wav");
    c.super_hold_step = c.super_hold_step == 5 ? 2 : c.super_hold_step + 1;
    const int by = c.super_hold_step == 2 || c.super_hold_step == 3 ? 1 : -1;
    for (int r = 1; r <= 3; ++r)
        if (!c.reel_held[r]) step_reel(g, r, by);
}

void undo_super_hold(Game& g) {
    Cabinet& c = cabinet(g);
    if (!c.super_hold->enabled) return;
    for (int r = 1; r <= 3; ++r) g.state.reel_pos[r] = static_cast<std::int16_t>(c.super_hold_saved_pos[r]);
    show_reels(g);
}

}  // namespace scorvix
