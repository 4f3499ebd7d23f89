// The shots game. Its rungs are the cash ladder's lamps; a rung given up by
// shooting again is disarmed (its enabled flag) and keeps its image.
#include "awards/shots.h"

#include <algorithm>
#include <string>

#include "awards/take_award.h"
#include "board/board.h"
#include "runtime/game.h"
#include "runtime/money.h"

namespace scorvix {

namespace {

// The cash rung 1..10 or the jackpot square (11) as a widget.
Widget* cash_lamp(Board& b, int rung) { return rung == 11 ? b.jp_square : b.cash_rung[rung]; }

const char* get_ready_text(int step) {
    switch ((step - 10) % 4) {
    case 0: return "    >    GET READY    <";
    case 1: return "     >   GET READY   <";
    case 2: return "      >  GET READY  <";
    default: return "       > GET READY <";
    }
}

std::string shots_left_text(int n) { return "  YOU HAVE " + std::to_string(n) + " SHOTS LEFT"; }

// Odd rungs and the jackpot square one way, even rungs the other; a rung
// given up keeps its image.
void flash_ladder(Board& b, bool odd_lit) {
    for (int k = 1; k <= 11; ++k) {
        Widget* w = cash_lamp(b, k);
        if (!w->enabled) continue;
        const bool odd = k % 2 == 1;
        light_rung(b, Ladder::Cash, k, odd == odd_lit);
    }
}

// The game is over: the chase, the flashing and both buttons stop, so that
// nothing fires a new shot over the prize being paid.
void end_shots(Board& b) {
    b.arrowscroll->disable();
    b.shots_timer->disable();
    b.shot_state.clear();
    b.stopfeature->disable();
    b.collect->disable();
}

}  // namespace

void start_shots_tick(Game& g) {
    Board& b = board(g);
    const int step = b.award_step;
    switch (step) {
    case 1:
        b.displayline->set_text("     TAKEN CASH SHOTS");
        break;
    case 9:
        g.cue("bonuswin.wav");
        break;
    case 10: case 11: case 12: case 13:
    case 14: case 15: case 16: case 17:
    case 18: case 19: case 20: case 21:
        b.displayline->set_text(get_ready_text(step));
        break;
    case 22:
        b.arrowscroll->enable();
        b.displayline->set_text("    YOU HAVE " + std::to_string(b.ladder_pos) + " SHOTS");
        b.award_step = 0;
        b.shots_won = b.ladder_pos;
        b.stopfeature->enable();
        b.start_shots->disable();
        g.cue("fastcash.wav");
        b.shots_timer->enable();
        return;
    default:
        break;
    }
    b.award_step = step + 1;
}

void shots_timer_tick(Game& g) {
    Board& b = board(g);
    switch (b.shots_phase) {
    case 1:
        b.displayline->set_text(shots_left_text(b.ladder_pos));
        flash_ladder(b, true);
        break;
    case 2:
        b.displayline->set_text("");
        flash_ladder(b, false);
        break;
    default:
        break;
    }
    b.shots_phase = b.shots_phase == 1 ? 2 : 1;
}

void arrowscroll_tick(Game& g) {
    Board& b = board(g);
    const int k = b.chase_step;
    if (k == 1) {
        b.cf[10]->show("arrow_light");
        b.cf[9]->show("arrow_dark");
        b.cs[1]->show("arrow_light");
        b.cs[2]->show("arrow_dark");
    } else if (k >= 2 && k <= 10) {
        b.cf[11 - k]->show("arrow_light");
        b.cf[12 - k]->show("arrow_dark");
        b.cs[k]->show("arrow_light");
        b.cs[k - 1]->show("arrow_dark");
    } else if (k >= 11 && k <= 18) {
        b.cf[k - 9]->show("arrow_light");
        b.cf[k - 10]->show("arrow_dark");
        b.cs[20 - k]->show("arrow_light");
        b.cs[21 - k]->show("arrow_dark");
    }
    b.chase_step = b.chase_step >= 18 ? 1 : b.chase_step + 1;
}

void land_shot(Game& g) {
    Board& b = board(g);
    const int top = std::min(b.shots_won + 1, 11);
    int rung = g.draw(top);
    while (!cash_lamp(b, rung)->enabled) rung = g.draw(top);
    b.shock_step = rung;
    light_rung(b, Ladder::Cash, rung, true);
    g.state.win = rung_value(rung);
}

void spend_shot_rung(Game& g) {
    Board& b = board(g);
    if (b.shock_step >= 1 && b.shock_step <= 11) cash_lamp(b, b.shock_step)->disable();
}

void shots_stop_pressed(Game& g) {
    Board& b = board(g);
    MachineState& m = g.state;
    if (b.shot_state != "stop") {
        // a shot is fired
        b.shot_state = "stop";
        b.shots_timer->disable();
        b.collect->enable();
        b.ladder_pos -= 1;
        shots_ladder_dark(b);
        show_shots_ladder(b);
        cash_ladder_dark(b);
        land_shot(g);
        b.displayline->set_text("  TAKE " + money_text(m.win) + " OR TRY AGAIN");
    } else {
        // the prize is given up for the next shot
        b.shot_state = "start";
        cash_ladder_dark(b);
        b.shots_timer->enable();
        g.cue("fastcash.wav");
        b.displayline->set_text(shots_left_text(b.ladder_pos));
        b.collect->disable();
        spend_shot_rung(g);
    }
    if (b.ladder_pos != 0) {
        b.stopfeature->enable();
        return;
    }
    // The last shot is won. The arrow chase must stop before the jackpot
    // finale, which steps the same chase_step and would otherwise never end.
    end_shots(b);
    if (m.win == 15.0f) {
        b.chase_step = 0;
        start_jackpot_repeater(g);
        return;
    }
    b.displayline->set_text("    YOU HAVE WON " + money_text(m.win));
    b.exittimer->enable();
}

}  // namespace scorvix
