// Opening and closing the board, and the two lamp effects that run for the
// whole game: the button flash and the title shimmer of an invincible game.
#include <array>

#include "awards/exchange.h"
#include "awards/take_award.h"
#include "board/board.h"
#include "cabinet/cabinet.h"
#include "runtime/game.h"
#include "runtime/money.h"
#include "trail/trail_lamps.h"

namespace scorvix {

namespace {

constexpr std::uint32_t kYellow = rgb(255, 255, 0);

// The buttons of the bottom row and their lit and dark images, spelt out:
// the flash shows them every tick.
struct Lamp {
    Widget* Board::*button;
    const char* light;
    const char* dark;
};
constexpr std::array<Lamp, 6> kBottomRow = {{
    {&Board::stopfeature, "stoppiclight", "stoppicdark"},
    {&Board::shotbutton, "shotspiclight", "shotspicdark"},
    {&Board::featurebutton, "featurepiclight", "featurepicdark"},
    {&Board::cashbutton, "cashpiclight", "cashpicdark"},
    {&Board::collect, "collectpiclight", "collectpicdark"},
    {&Board::exchangebutton, "exchangepiclight", "exchangepicdark"},
}};

void all_dark(Board& b) {
    for (int k = 1; k <= 10; ++k) {
        light_rung(b, Ladder::Cash, k, false);
        b.cf[k]->show("arrow_dark");
        b.cs[k]->show("arrow_dark");
    }
    for (const Lamp& l : kBottomRow) (b.*l.button)->show(l.dark);
    b.hibutton->show("hipicdark");
    b.lobutton->show("lopicdark");
    b.toplogo->show("title");
    b.qpanel->show("qpaneldark");
    b.jp_square->show("jpotdark");
    b.background = "back_pic";
    b.bottom->show("bottom");
}

// The opening dice shows one of six easy faces.
void opening_dice(Game& g, Board& b) {
    static constexpr int kFaces[7] = {0, 1, 2, 3, 10, 11, 12};
    const int face = kFaces[g.draw(6)];
    b.dice_number = face;
    b.dicepic->show("dice" + std::to_string(face) + "pic");
    b.dicenum[face]->forecolour = kYellow;
}

}  // namespace

void Board::on_load() {
    Game& game = g;
    MachineState& m = game.state;
    Cabinet& c = cabinet(game);
    if (m.display_colour >= 1 && m.display_colour <= 6) {
        displayline->colour = display_colour_value(m.display_colour);
        cashpotbox->colour = display_colour_value(m.display_colour);
    }
    all_dark(*this);
    active_ladder = Ladder::Cash;
    set_rung_from_win(game);
    show_cash_ladder(*this);
    first_gamble = true;
    cashpotbox->set_text(money_text(m.cash_pot));
    opening_dice(game, *this);
    // Nothing is gambled before the exchange points are in: the offer arms
    // HI and LO for the number the dice shows.
    hibutton->disable();
    lobutton->disable();
    exit_step = 0;
    m.fastcash_direction = Direction::Up;
    c.numbers2->disable();
    c.feature_start->disable();
    start_exchange_points(game);
    if (m.win == 0.0f) m.win = 1.0f;
    set_rung_from_win(game);
    if (m.win == 15.0f) start_jackpot_repeater(game);
    luck_draw = game.draw(30);
    const bool favoured = luck_draw == 30 || (m.payout_percent < 75.0f && luck_draw <= 24 && m.win != 15.0f);
    m.invincible = favoured;
    if (favoured) invincible_timer->enable();
}

void Board::activated() { cabinet(g).feature_start->disable(); }

// The game ends only through its own sequences: closing the window in the
// middle of a game would lose the prize or strand the cabinet.
void Board::close_requested() {}

void close_board(Game& g, bool handed_over) {
    Cabinet& c = cabinet(g);
    c.trailheld->hide();
    c.trail_flash->disable();
    trail_all_dark(c);
    // After a lost game play goes on at once; a feature handed to the reels
    // arms the start button itself when it is done.
    if (g.state.win == 0.0f && !handed_over) c.start->enable();
    if (Screen* b = g.find("feature")) g.unload(*b);
}

void board_butflash_tick(Game& g) {
    Board& b = board(g);
    switch (b.button_flash_phase) {
    case 1:
        for (const Lamp& l : kBottomRow)
            if (Widget* w = b.*l.button; w->enabled) w->show(l.light);
        break;
    case 2:
        for (const Lamp& l : kBottomRow) (b.*l.button)->show(l.dark);
        break;
    default:
        break;
    }
    b.button_flash_phase = b.button_flash_phase == 1 ? 2 : 1;
}

void invincible_timer_tick(Game& g) {
    Board& b = board(g);
    switch (b.shimmer_step) {
    case 1: b.toplogo->show("title"); break;
    case 2: b.toplogo->show("title2"); break;
    default: break;
    }
    b.shimmer_step = b.shimmer_step == 1 ? 2 : 1;
}

}  // namespace scorvix
