// The climb after a won gamble (`cashwin_effect`, every 40 ms): a light runs
// from above the new rung to the top of the active ladder and the jackpot
// square, then falls back; it stops where the old win's next rung stands,
// which becomes the win.
#include "awards/climb.h"

#include "awards/bonus_shock.h"
#include "awards/hilo.h"
#include "awards/take_award.h"
#include "board/board.h"
#include "runtime/game.h"

namespace scorvix {

namespace {

// The lamp change of each step on the active ladder: steps 1..9 light the
// rung above, 10 the jackpot square, 12 darkens it and 13..20 darken the
// rungs 10 down to 3.
void climb_lamps(Board& b, int step) {
    const Ladder l = b.active_ladder;
    if (step >= 1 && step <= 9) light_rung(b, l, step + 1, true);
    else if (step == 10) light_rung(b, l, 11, true);
    else if (step == 12) light_rung(b, l, 11, false);
    else if (step >= 13 && step <= 20) light_rung(b, l, 23 - step, false);
}

// HI and LO arm again when the light stops, unless a bonus shock runs: its
// stop press arms them.
void arm_after_climb(Game& g, Board& b) {
    if (!bonus_shock_running(g)) arm_gamble_buttons(b);
}

void stop(Game& g, Board& b, float new_win) {
    g.state.win = new_win;
    b.cashwin_effect->disable();
    arm_after_climb(g, b);
}

}  // namespace

void start_climb(Game& g) {
    Board& b = board(g);
    b.climb_step = b.ladder_pos;
    b.cashwin_effect->enable();
}

void cashwin_effect_tick(Game& g) {
    Board& b = board(g);
    MachineState& m = g.state;
    const int step = b.climb_step;
    climb_lamps(b, step);
    // Steps 11..20 stop when the win is the value of rung 21 - step: the
    // player stands one rung higher. The values are compared exactly.
    if (step >= 11 && step <= 20 && m.win == rung_value(21 - step)) {
        if (step == 11) {
            m.win = 15.0f;
            b.cashwin_effect->disable();
            start_jackpot_repeater(g);
            return;
        }
        stop(g, b, rung_value(22 - step));
        return;
    }
    // A win that is no rung value matches no stop: once the light has come
    // down past every stop, the climb ends on the rung the player reached.
    if (step > 20) {
        settle_climb(g);
        if (b.ladder_pos >= 11) start_jackpot_repeater(g);
        else arm_after_climb(g, b);
        return;
    }
    show_ladder(b, b.active_ladder);
    b.climb_step += 1;
}

void settle_climb(Game& g) {
    Board& b = board(g);
    if (!b.cashwin_effect->enabled) return;
    b.cashwin_effect->disable();
    if (b.ladder_pos >= 1 && b.ladder_pos <= 11) g.state.win = rung_value(b.ladder_pos);
}

}  // namespace scorvix
