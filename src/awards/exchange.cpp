// Exchange points and the exchange between ladders: the arrows between the
// cash ladder and the features and shots ladders, lit in a random pattern
// at the opening, offered when the player stands at a lit one, and used up
// by the light that carries the player across.
#include "awards/exchange.h"

#include <array>
#include <string>

#include "awards/climb.h"
#include "awards/hilo.h"
#include "board/board.h"
#include "runtime/game.h"

namespace scorvix {

namespace {

// An exchange arrow: the column beside the features ladder (cf) or beside
// the shots ladder (cs), and its rung.
struct Arrow {
    bool features;
    int rung;
};

struct Pattern {
    std::array<Arrow, 9> arrows;  // lit on steps 1, 2, ...
    int count;                    // arrows in the pattern
    Arrow extra;                  // lit on the last step, count + 1
    bool extra_always;            // otherwise only when the player is on rung 1
};

constexpr Arrow cf(int k) { return {true, k}; }
constexpr Arrow cs(int k) { return {false, k}; }

constexpr std::array<Pattern, 6> kPatterns = {{
    // the long pattern of a favoured game
    {{cs(10), cf(9), cs(8), cf(7), cs(6), cf(5), cs(4), cf(3), cs(2)}, 9, cf(1), true},
    {{cs(9), cf(7), cf(5), cs(4)}, 4, cf(2), false},
    {{cs(8), cf(7), cf(5), cs(4), cf(3), cs(2)}, 6, cf(1), false},
    {{cs(9), cf(8), cs(6), cf(5), cs(3)}, 5, cf(2), false},
    {{cs(9), cf(8), cf(3), cs(2)}, 4, cf(1), false},
    {{cf(9), cs(8), cs(3)}, 3, cf(2), false},
}};

Widget* arrow(Board& b, Arrow a) {
    if (a.rung < 1 || a.rung > 10) return nullptr;
    return a.features ? b.cf[a.rung] : b.cs[a.rung];
}

bool lit(const Widget* w) { return w->image == "arrow_light"; }

// The arrow the flash works on: beside the ladder the exchange leads to, or
// came from.
Widget* flashing_arrow(Board& b) {
    if (b.ladder_pos < 1 || b.ladder_pos > 10) return nullptr;
    switch (b.exchange_target) {
    case Ladder::Features: return b.cf[b.ladder_pos];
    case Ladder::Shots:
    case Ladder::Cash: return b.cs[b.ladder_pos];
    }
    return nullptr;
}

// One tick of a transfer from ladder `from` to ladder `to`: down `from` rung
// by rung, across at the bottom, then up `to` to the rung the player left.
void transfer_tick(Game& g, Timer* self, Ladder from, Ladder to) {
    Board& b = board(g);
    stop_exchange_flash(g);
    clear_arrows(b);
    if (b.active_ladder == from) {
        b.ladder_pos -= 1;
        ladder_dark(b, from);
        show_ladder(b, from);
        if (b.ladder_pos <= 0) b.active_ladder = to;
    } else if (b.active_ladder == to) {
        b.ladder_pos += 1;
        show_ladder(b, to);
        if (b.ladder_pos >= b.exchange_rung) {
            self->disable();
            take_button(b).enable();
            b.hitimer->enable();
            b.displayline->set_text("");
            arm_gamble_buttons(b);
            check_exchange(g);
        }
    }
}

}  // namespace

void start_exchange_points(Game& g) {
    Board& b = board(g);
    if (g.state.win >= 15.0f) return;
    // Nothing can be gambled before the offer: it arms HI and LO.
    b.hibutton->disable();
    b.lobutton->disable();
    b.exchange_pattern = g.draw(5);
    b.exchange_points->enable();
}

void exchange_points_tick(Game& g) {
    Board& b = board(g);
    b.displayline->set_text("  ADDING EXCHANGE POINTS");
    b.exchange_points_step += 1;
    const int n = b.exchange_points_step;
    const Pattern& p = kPatterns[static_cast<std::size_t>(g.state.invincible ? 0 : clamp_index(b.exchange_pattern, 5))];
    if (n >= 1 && n <= p.count)
        if (Widget* a = arrow(b, p.arrows[static_cast<std::size_t>(n - 1)])) a->show("arrow_light");
    if (n >= p.count + 1) {
        if (p.extra_always || b.ladder_pos == 1)
            if (Widget* a = arrow(b, p.extra)) a->show("arrow_light");
        b.exchange_points->disable();
        b.exchange_points_step = 0;
        offer_gamble(g);
        return;
    }
    if (n >= 1 && n <= 8) g.cue(std::to_string(n) + ".wav");
}

void check_exchange(Game& g) {
    Board& b = board(g);
    g.cue("hilo.wav");
    const int p = b.ladder_pos;
    if (p < 1 || p > 10) return;
    // The arrow is read as it stands, never in the dark half of its flash.
    stop_exchange_flash(g);
    const Ladder on = b.active_ladder;
    if (lit(b.cf[p]) && (on == Ladder::Features || on == Ladder::Cash)) {
        b.exchangebutton->enable();
        b.exchange_flash->enable();
        if (on == Ladder::Cash) b.exchange_target = Ladder::Features;
    } else if (lit(b.cs[p]) && (on == Ladder::Shots || on == Ladder::Cash)) {
        b.exchangebutton->enable();
        b.exchange_flash->enable();
        if (on == Ladder::Cash) b.exchange_target = Ladder::Shots;
    } else {
        b.exchangebutton->disable();
    }
}

void exchange_flash_tick(Game& g) {
    Board& b = board(g);
    if (Widget* a = flashing_arrow(b)) {
        if (b.exchange_flash_phase == 1) a->show("arrow_dark");
        else if (b.exchange_flash_phase == 2) a->show("arrow_light");
    }
    b.exchange_flash_phase = b.exchange_flash_phase == 1 ? 2 : 1;
}

void stop_exchange_flash(Game& g) {
    Board& b = board(g);
    if (!b.exchange_flash->enabled) return;
    b.exchange_flash->disable();
    if (Widget* a = flashing_arrow(b)) a->show("arrow_light");
}

void exchangebutton_pressed(Game& g) {
    Board& b = board(g);
    Timer* transfer = nullptr;
    Widget* take = nullptr;
    switch (b.active_ladder) {
    case Ladder::Cash:
        take = b.cashbutton;
        if (b.exchange_target == Ladder::Features) transfer = b.cash_2_feature;
        else if (b.exchange_target == Ladder::Shots) transfer = b.cash_2_shot;
        break;
    case Ladder::Features:
        take = b.featurebutton;
        transfer = b.feature_2_cash;
        break;
    case Ladder::Shots:
        take = b.shotbutton;
        transfer = b.shot_2_cash;
        break;
    }
    if (!transfer) return;
    g.cue("exchange.wav");
    // A climb still running ends on the rung won; the flashing arrow stays
    // lit until the transfer uses it up.
    settle_climb(g);
    stop_exchange_flash(g);
    b.hitimer->disable();
    b.hibutton->show("hipicdark");
    b.lobutton->show("lopicdark");
    // No gamble while the player is carried across: the end of the
    // transfer arms HI and LO again.
    b.hibutton->disable();
    b.lobutton->disable();
    b.exchange_rung = b.ladder_pos;
    b.displayline->set_text("   E X C H A N G I N G");
    if (b.active_ladder != Ladder::Cash) b.exchange_target = Ladder::Cash;
    take->disable();
    transfer->enable();
    b.exchangebutton->disable();
    b.exchangebutton->show("exchangepicdark");
}

void cash_2_feature_tick(Game& g) { transfer_tick(g, board(g).cash_2_feature, Ladder::Cash, Ladder::Features); }
void cash_2_shot_tick(Game& g) { transfer_tick(g, board(g).cash_2_shot, Ladder::Cash, Ladder::Shots); }
void feature_2_cash_tick(Game& g) { transfer_tick(g, board(g).feature_2_cash, Ladder::Features, Ladder::Cash); }
void shot_2_cash_tick(Game& g) { transfer_tick(g, board(g).shot_2_cash, Ladder::Shots, Ladder::Cash); }

}  // namespace scorvix
