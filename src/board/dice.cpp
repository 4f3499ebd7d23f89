// The twelve-number dice: the spin, the roll that picks the next number
// (throwing draws away under the board's rules), and the change-number
// award's easy new number.
#include <string>

#include "awards/exchange.h"
#include "awards/hilo.h"
#include "board/board.h"
#include "board/dice_rules.h"
#include "runtime/game.h"

namespace scorvix {

bool roll_would_win(const RollSituation& s, int draw) {
    return s.hi ? draw > s.previous_number : draw < s.previous_number;
}

bool roll_would_lose(const RollSituation& s, int draw) {
    return s.hi ? draw < s.previous_number : draw > s.previous_number;
}

int throw_away_rule(const RollSituation& s, int draw) {
    const bool win = roll_would_win(s, draw);
    const bool lose = roll_would_lose(s, draw);
    const bool token = s.nolose_shown || s.luckyseven_shown;
    const int p = s.ladder_pos;
    const int prev = s.previous_number;
    // 1: the bonus numbers never come up at the top of the board
    if ((p >= 9 && p <= 11) && (draw == 3 || draw == 7 || draw == 11)) return 1;
    // 2: a low start at rung 5 and above while the machine has paid too much
    if (!s.invincible && prev >= 2 && prev <= 5 && p >= 5 && s.payout_percent > 90.0f && !token && win)
        return 2;
    // 3, 4: rungs 7 and 10 while the machine has paid too much
    const bool middle = prev != 1 && prev != 12;
    if (!s.invincible && p == 7 && middle && s.payout_percent > 75.0f && !token && win) return 3;
    if (!s.invincible && p == 10 && middle && s.payout_percent > 75.0f && !token && win) return 4;
    // 5: a favoured game cannot lose
    if (s.invincible && lose) return 5;
    // 6: the gambles before the first win cannot lose below rung 7
    if (s.first_gamble && p < 7 && lose) return 6;
    // 7, 8: the tokens save one gamble each
    if (s.nolose_shown && lose) return 7;
    if (s.luckyseven_shown && prev == 7 && lose) return 8;
    return 0;
}

namespace {

constexpr std::uint32_t kRed = rgb(255, 0, 0);
constexpr std::uint32_t kYellow = rgb(255, 255, 0);

void show_number(Board& b, int n) {
    b.dicepic->show("dice" + std::to_string(n) + "pic");
    b.dicenum[n]->forecolour = kYellow;
}

RollSituation situation(Game& g, Board& b) {
    RollSituation s;
    s.hi = b.gamble_choice == "hi";
    s.previous_number = b.previous_number;
    s.ladder_pos = b.ladder_pos;
    s.invincible = g.state.invincible;
    s.payout_percent = g.state.payout_percent;
    s.first_gamble = b.first_gamble;
    s.nolose_shown = b.nolose->visible;
    s.luckyseven_shown = b.luckyseven->visible;
    return s;
}

}  // namespace

void dicespinner_tick(Game& g) {
    Board& b = board(g);
    const int step = b.dice_spin_step;
    if (step >= 1 && step <= 12) {
        b.dicepic->show("spineffect" + std::to_string((step - 1) % 4 + 1));
    } else if (step >= 13) {
        b.dicespinner->disable();
        b.dice_spin_step = 1;
        if (g.state.award_name == "numberchange")
            change_number(g);
        else
            roll_dice(g);
        return;
    }
    b.dice_spin_step = step + 1;
}

void roll_dice(Game& g) {
    Board& b = board(g);
    const RollSituation s = situation(g, b);
    for (;;) {
        for (int n = 1; n <= 12; ++n) b.dicenum[n]->forecolour = kRed;
        const int draw = g.draw(12);
        b.dice_number = draw;
        show_number(b, draw);
        if (draw == b.previous_number) continue;  // not counted
        b.roll_attempts += 1;
        if (b.roll_attempts >= kLastCountedDraw) break;
        if (throw_away_rule(s, draw) != 0) continue;
        // A token that lets a gamble be won is used up by it.
        if (b.nolose->visible && !roll_would_lose(s, draw)) {
            b.nolose->hide();
            b.qpanel->show("qpaneldark");
        }
        if (b.luckyseven->visible && s.previous_number == 7 && !roll_would_lose(s, draw)) {
            b.luckyseven->hide();
            b.qpanel->show("qpaneldark");
        }
        break;
    }
    // Even on the last counted draw: HI can never be pressed on 12, nor LO on 1.
    if (b.dice_number == 1) b.lobutton->disable();
    if (b.dice_number == 12) b.hibutton->disable();
    b.roll_attempts = 0;
    check_win(g);
}

void start_change_number(Game& g) {
    Board& b = board(g);
    g.state.award_name = "numberchange";
    b.hitimer->disable();
    b.displayline->set_text("   * CHANGING NUMBER *");
    b.hibutton->disable();
    b.lobutton->disable();
    b.previous_number = b.dice_number;
    b.dicespinner->enable();
}

void change_number(Game& g) {
    Board& b = board(g);
    static constexpr int kEasy[5] = {0, 1, 2, 11, 12};
    b.change_draw = g.draw(4);
    b.dice_number = kEasy[b.change_draw];
    show_number(b, b.dice_number);
    g.state.award_name.clear();
    b.hitimer->enable();
    arm_gamble_buttons(b);
    b.qpanel->show("qpaneldark");
    take_button(b).enable();
    check_exchange(g);
}

}  // namespace scorvix
