// Fast cash. The light's path is one 89-tick schedule (4.45 s at 50 ms) that
// repeats: small climbs and falls, one sprint at double speed up to the
// jackpot square and down again, then short runs from the bottom.
#include "awards/fast_cash.h"

#include "awards/take_award.h"
#include "board/board.h"
#include "runtime/game.h"

namespace scorvix {

namespace {

enum class Move { Up, Down, SprintUp, SprintDown, SlowUp };

// The move made on schedule tick t (1..89).
Move move_at(int t) {
    if (t >= 48 && t <= 51) return Move::SprintUp;
    if (t >= 52 && t <= 56) return Move::SprintDown;
    if ((t >= 57 && t <= 59) || (t >= 64 && t <= 66) || (t >= 70 && t <= 74) || (t >= 80 && t <= 84))
        return Move::SlowUp;
    if ((t >= 1 && t <= 5) || (t >= 9 && t <= 10) || (t >= 14 && t <= 17) || (t >= 22 && t <= 28) ||
        (t >= 36 && t <= 38) || (t >= 41 && t <= 44))
        return Move::Up;
    return Move::Down;  // 6-8, 11-13, 18-21, 29-35, 39-40, 45-47, 60-63, 67-69, 75-79, 85-89
}

void move_light(Game& g, Board& b) {
    MachineState& m = g.state;
    switch (move_at(b.fastcash_step)) {
    case Move::Up:
        b.ladder_pos += b.fastcash_speed;
        m.fastcash_direction = Direction::Up;
        break;
    case Move::Down:
        b.ladder_pos -= b.fastcash_speed;
        m.fastcash_direction = Direction::Down;
        break;
    case Move::SprintUp:
        b.fastcash_speed = 2;
        b.ladder_pos += 2;
        m.fastcash_direction = Direction::Up;
        break;
    case Move::SprintDown:
        b.fastcash_speed = 2;
        b.ladder_pos -= 2;
        m.fastcash_direction = Direction::Down;
        break;
    case Move::SlowUp:
        b.fastcash_speed = 1;
        b.ladder_pos += 1;
        m.fastcash_direction = Direction::Up;
        break;
    }
}

// The lamps behind the light: the rung it reached lights, the one it left
// going down goes dark; a double step fills in or clears the rung jumped.
void light_lamps(Game& g, Board& b) {
    const bool down = g.state.fastcash_direction == Direction::Down;
    const int k = b.ladder_pos;
    if (k == 1) {
        light_rung(b, Ladder::Cash, 1, true);
        light_rung(b, Ladder::Cash, 2, false);
    } else if (k >= 2 && k <= 10) {
        light_rung(b, Ladder::Cash, k, true);
        if (down) light_rung(b, Ladder::Cash, k + 1, false);  // 11 is the jackpot square
        if (b.fastcash_speed == 2 && !(k == 10 && down)) {
            if (down)
                light_rung(b, Ladder::Cash, k + 2, false);
            else
                light_rung(b, Ladder::Cash, k - 1, true);
            b.fastcash_speed = 1;
        }
    } else if (k == 11) {
        light_rung(b, Ladder::Cash, 11, true);
        if (b.fastcash_speed == 2) {
            light_rung(b, Ladder::Cash, 10, true);
            b.fastcash_speed = 1;
        }
    }
    // 0: the light has left the ladder; no lamp changes.
}

}  // namespace

void fastcash_tick(Game& g) {
    Board& b = board(g);
    switch (b.award_step) {
    case 1: b.displayline->set_text("      * FAST CASH *"); break;
    case 5: b.displayline->set_text("  * F A S T   C A S H *"); break;
    default: break;
    }
    b.award_step = b.award_step >= 10 ? 1 : b.award_step + 1;
    move_light(g, b);
    light_lamps(g, b);
    b.fastcash_step = b.fastcash_step >= 89 ? 1 : b.fastcash_step + 1;
}

void fastcash_stop_pressed(Game& g) {
    Board& b = board(g);
    b.fastcash->disable();
    b.stopfeature->disable();
    // Above rung 5 the light is paid one rung lower: the jackpot square
    // pays 12.00.
    if (b.ladder_pos > 5) b.ladder_pos -= 1;
    b.stopfeature->disable();
    b.collect->disable();
    award_cash(g);
    cash_ladder_dark(b);
    set_rung_from_win(g);
}

}  // namespace scorvix
