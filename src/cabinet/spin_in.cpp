// The spin-in: a skilful hold or an obeyed "DONT HOLD ANY" completes the
// pair on the line without a stake.
#include "cabinet/cabinet.h"
#include "cabinet/play.h"
#include "cabinet/paytable.h"
#include "cabinet/holds.h"
#include "runtime/game.h"

namespace scorvix {

void start_spin_in_tick(Game& g) {
    Cabinet& c = cabinet(g);
    if (c.effect_step == 7) {
        c.effect_step = 1;
        c.start_spin_in->disable();
        spin_in(g);
        return;
    }
    c.effect_step += 1;
}

namespace {

// A spin-in that lands no prize ends like a play without a win: the holds
// go and the cabinet is armed for the next play.
void end_without_prize(Game& g) {
    if (g.state.win >= 1.0f) return;
    release_holds(g);
    startbut3(g);
}

}  // namespace

void spin_in(Game& g) {
    Cabinet& c = cabinet(g);
    auto& ls = g.state.line_symbol;
    if (c.dont_hold_any) {
        for (int r = 1; r <= 3; ++r) c.reel_held[r] = false;  // lamps stay as they are
        if (symbols_match(ls[2], ls[3]))
            ls[1] = ls[2];
        else if (symbols_match(ls[1], ls[3]))
            ls[2] = ls[1];
        else if (symbols_match(ls[1], ls[2]))
            ls[3] = ls[1];
        c.reelspin[1]->enable();
        return;
    }
    if (symbols_match(ls[2], ls[3]) && !c.reel_held[1]) {
        ls[1] = ls[2];
        c.reelspin[1]->enable();
    } else if (symbols_match(ls[1], ls[3]) && !c.reel_held[2]) {
        ls[2] = ls[1];
        c.reelspin[2]->enable();
    } else if (symbols_match(ls[1], ls[2]) && !c.reel_held[3]) {
        ls[3] = ls[1];
        c.reelspin[3]->enable();
    } else {
        end_without_prize(g);  // no reel to spin
    }
}

void spin_in_stop(Game& g, int r) {
    Cabinet& c = cabinet(g);
    // the reel shows the symbol without moving its stop
    c.reel[r]->show(reel_stop(first_stop_of(g.state.line_symbol[r])).image);
    if (r < 3 && c.dont_hold_any) {
        c.reelspin[r + 1]->enable();
        return;
    }
    if (r == 3) c.dont_hold_any = false;
    score_line(g);
    end_without_prize(g);
}

}  // namespace scorvix
