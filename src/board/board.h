// The feature board `feature`: the second screen, opened by the cabinet's
// win sequence for every prize of 1.00 or more and closed when the feature
// game ends. Three ladders of ten rungs (features, cash, shots) stand side
// by side under the jackpot square; a hi-lo gamble on a twelve-number dice
// climbs them.
#pragma once
#include <cstdint>
#include <string>

#include "runtime/machine_state.h"
#include "runtime/screen.h"

namespace scorvix {

// The ladder the player stands on.
enum class Ladder { Cash, Features, Shots };

class Board : public Screen {
public:
    explicit Board(Game& g);

    // widgets, created by the layout with their design-time values
    Widget* toplogo;
    Widget* displayline;
    Widget* jp_square;
    Array1<Widget*, 10> f{};          // features rungs f1 .. f10
    Array1<Widget*, 10> cf{};         // exchange arrows beside the features ladder
    Array1<Widget*, 10> cash_rung{};  // m1, m160, m2, m240, m3, m4, m5, m6, m8, m12
    Array1<Widget*, 10> cs{};         // exchange arrows beside the shots ladder
    Array1<Widget*, 10> s{};          // shots rungs s1 .. s10
    Widget* qpanel;
    Widget* el;          // extra-life token
    Widget* nolose;      // no-lose token
    Widget* luckyseven;  // lucky-7 token
    Widget* dicepic;
    Array1<Widget*, 12> dicenum{};
    Widget* hilight;
    Widget* lolight;
    Widget* hibutton;
    Widget* lobutton;
    Widget* cashpotbox;
    Widget* losegamble;
    Widget* losegamble1;
    Widget* bottom;
    Widget* exchangebutton;
    Widget* featurebutton;
    Widget* cashbutton;
    Widget* shotbutton;
    Widget* stopfeature;
    Widget* collect;

    // timers of the board itself
    Timer* butflash;
    Timer* invincible_timer;
    Timer* dicespinner;
    Timer* traildown;
    Timer* savedbyextra;
    Timer* exittimer;
    Timer* flashing_lights;
    Timer* bonus_win;
    // the gamble, the climb and the exchanges
    Timer* hitimer;
    Timer* cashwin_effect;
    Timer* exchange_points;
    Timer* exchange_flash;
    Timer* cash_2_feature;
    Timer* cash_2_shot;
    Timer* feature_2_cash;
    Timer* shot_2_cash;
    // the announcements of the ten feature awards, rung 1 to 10
    Timer* start_barstepper;
    Timer* start_moneybelt;
    Timer* start_cashpot;
    Timer* start_fastcash;
    Timer* start_reelskill;
    Timer* start_pickawin;
    Timer* start_winspins;
    Timer* start_supermoneybelt;
    Timer* start_letsspin;
    Timer* start_winstreak;
    // the games played on the board itself
    Timer* cashpot_effect;
    Timer* fastcash;
    Timer* start_shots;
    Timer* shots_timer;
    Timer* arrowscroll;
    // the bonus shock: the panel's flash, then its random or skill faces
    Timer* start_shock;
    Timer* shock_timer;
    Timer* shock_trueskill;

    // board variables, by the names the rules use; all 0 or empty at load
    int ladder_pos = 0;
    Ladder active_ladder = Ladder::Cash;
    int dice_number = 0;
    int previous_number = 0;
    std::string gamble_choice;  // "hi" or "lo"
    bool first_gamble = false;  // until the first won gamble low rungs are protected
    int roll_attempts = 0;
    int dice_spin_step = 0;
    int chase_step = 0;
    int finale_cycle = 0;
    int finale_phase = 0;
    int exit_step = 0;
    int button_flash_phase = 0;
    // Shared by the extra-life sequence and the award announcements, which
    // never run together.
    int award_step = 0;
    // The title shimmer's own phase: it runs through a whole invincible
    // game and would otherwise cut the other users of award_step short.
    int shimmer_step = 0;
    int shock_step = 0;
    int shots_won = 0;
    std::string shot_state;  // "", "start" or "stop"
    int shots_phase = 0;     // the shots ladder's flash: odd rungs (1) or even (2)
    int fastcash_step = 0;   // fast cash's place in its schedule, 1..89
    int fastcash_speed = 0;  // rungs per tick, 1 or 2
    int change_draw = 0;
    int luck_draw = 0;
    int climb_step = 0;
    int offer_step = 0;
    int exchange_pattern = 0;
    int exchange_points_step = 0;
    int exchange_flash_phase = 0;
    Ladder exchange_target = Ladder::Cash;
    int exchange_rung = 0;

    // window events
    void on_load() override;
    void activated() override;
    void close_requested() override;

private:
    void layout();
    void bind_vars();
};

// The board, which is loaded whenever one of its handlers runs.
Board& board(Game& g);

// The cash value of rung 1..10, 15.00 for the jackpot square (11); 0 for
// any other rung.
float rung_value(int rung);

// ---- lamps of the ladders ----
// Rung 1..10 of a ladder lit or dark; 11 is the jackpot square.
void light_rung(Board& b, Ladder l, int rung, bool lit);
// Lights rungs 1 .. ladder_pos of a ladder (the cash ladder at 11 lights all
// ten and the jackpot square).
void show_ladder(Board& b, Ladder l);
void ladder_dark(Board& b, Ladder l);
// The rung whose cash value `win` holds becomes the player's and its cash
// image lights; a win that is no rung value changes nothing.
void set_rung_from_win(Game& g);
void show_cash_ladder(Board& b);
void show_features_ladder(Board& b);
void show_shots_ladder(Board& b);
void light_feature_rung(Board& b);
void cash_ladder_dark(Board& b);
void features_ladder_dark(Board& b);
void shots_ladder_dark(Board& b);
void cash_ladder_lit(Board& b);
// Darkens both exchange arrows at the player's rung.
void clear_arrows(Board& b);

// The take button of the ladder the player stands on.
Widget& take_button(Board& b);
// The announcement timer of the feature on rung 1..10; null otherwise.
Timer* award_timer(Board& b, int rung);

// ---- the whole game ----
void board_butflash_tick(Game& g);
void invincible_timer_tick(Game& g);

// ---- the dice ----
void dicespinner_tick(Game& g);
void roll_dice(Game& g);
void start_change_number(Game& g);
void change_number(Game& g);

// ---- taking a ladder's prize ----
void cashbutton_pressed(Game& g);
void featurebutton_pressed(Game& g);
void shotbutton_pressed(Game& g);
void begin_shots(Game& g);
void stopfeature_pressed(Game& g);
void collect_pressed(Game& g);

// ---- the end of a game ----
void play_game_over_cue(Game& g);
void traildown_tick(Game& g);
void savedbyextra_tick(Game& g);
void exittimer_tick(Game& g);
void flashing_lights_tick(Game& g);
void bonus_win_tick(Game& g);
// Unloads the board and hands play back to the cabinet. `handed_over` is
// true when a feature was just handed to the cabinet's reels: the cabinet's
// award then owns the start button.
void close_board(Game& g, bool handed_over);

}  // namespace scorvix
