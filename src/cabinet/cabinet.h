// The cabinet screen `main`: the program's main window for the whole run.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "runtime/machine_state.h"
#include "runtime/screen.h"
#include "cabinet/reel_band.h"

namespace scorvix {

// Colour values of the display-colour option, 1..6.
std::uint32_t display_colour_value(int display_colour);

// Groups of the cabinet's timers (Timer::groups), declared with each timer
// in the layout.
enum CabinetTimerGroup : unsigned {
    PlayBusy = 1u << 0,   // a spin, payment, nudge, trail or award sequence: no new play starts
    TrailBusy = 1u << 1,  // the trail lamps are in use: the nudge display keeps off them
    SpinBusy = 1u << 2,   // the reels move: a spin or a spin-in
    NudgeBusy = 1u << 3,  // nudges are offered, counted in or shown
};

class Cabinet : public Screen {
public:
    explicit Cabinet(Game& g);

    // widgets, created by the layout with their design-time values
    Widget* toplogo;
    Widget* displayline;
    Widget* transfer;
    Array1<Widget*, 3> reel{};
    Widget* Picture1;   // nudge indicator
    Widget* nudgenow;   // nudge lamp
    Widget* trailheld;  // trail-held sign
    Array1<Widget*, 9> trail{};  // numberone .. numbernine
    Widget* Picture3;   // lower panel
    Widget* cancelbutton;
    Array1<Widget*, 3> hold{};
    Widget* stopper;
    Widget* start;

    // timers
    Timer* butflash;
    Timer* startattract;
    Timer* scrolltimer;
    Timer* attracthold;
    Timer* flashtimer;
    Timer* banktocredits;
    Timer* wintobank;
    Array1<Timer*, 3> reelspin{};  // reelspin1 .. reelspin3
    Timer* start_spin_in;
    Timer* dontholdany;
    Timer* letemspin;
    Timer* addnudges;
    Timer* nudgetimer;
    Timer* skill_nudges;
    Timer* pseudo_nudges;
    Timer* init_trail_timer;
    Timer* trail_flash;
    Timer* feature_start;
    // the trail's count, its bonus and the bonus features
    Timer* numbers2;
    Timer* bonusnumbers;
    Timer* start_bonus;
    Timer* bonus_timer;
    Timer* super_hold;
    Timer* numberrun;
    Timer* trailskill;
    Timer* selector;
    Timer* trailclimb;
    Timer* trailstopper;
    // the awards played on the reels and the display line
    Array1<Timer*, 3> spinreel{};  // spinreel1 .. spinreel3
    Timer* rollem;
    Timer* start_winspins;
    Timer* start_winstreak;
    Timer* start_barspinner;
    Timer* start_pickawin;
    Timer* start_reelskill;
    Timer* reelskill;
    Timer* reelskill2;
    Timer* reelskill3;
    Timer* start_repeatchance;
    Timer* yes_no;
    Timer* moneybelttimer;
    Timer* bonus_win;

    // cabinet variables, by the names the rules use
    //
    // Shared step counters. Each serves several sequences that never run at
    // once; whoever starts one of them sets the counter's first value, and
    // some behaviour depends on the sharing, so they stay shared:
    //   spin_step    the reel spins, the reel skill and the award spins
    //   text_step    the two typing texts (DONT HOLD ANY, LET 'EM SPIN)
    //   effect_step  the spin-in wait, the nudge offer's kind, the random-
    //                nudge runner and the trail's clearing animation
    //   award_step   the win sequence and the award-start timers
    int spin_step = 1;
    int text_step = 1;
    int effect_step = 0;
    int award_step = 0;

    Array1<bool, 3> reel_held{};
    Array1<int, 3> line_number{};
    Array1<int, 3> held_number{};
    bool spin_in_armed = false;
    bool dont_hold_any = false;
    bool bad_hold_pressed = false;
    bool holds_offered = false;
    bool play_paid = false;  // a stake paid for the spin now running
    int pair_holds = 0;
    int restart_sequence = 0;
    int nudge_draw = 0;
    int add_step = 1;
    int nudge_phase = 1;
    bool trail_busy = false;  // "yes" / "no" to the driver
    int transfer_step = 0;
    int pay_phase = 0;
    int end_phase = 0;
    int flash_phase = 1;
    int scroll_step = 1;
    int chase_step = 1;
    int trail_position = 0;
    int win_flash_phase = 0;
    int climb_pair = 1;
    int repeat_phase = 1;
    int pause_seconds = 1;
    int trail_flash_count = 0;
    // the trail bonus and its features
    int bonus_start_step = 1;
    int bonus_pick = 1;
    int bonus_pick_previous = 0;
    int boost_squares = 0;
    int super_hold_step = 0;
    Array1<int, 3> super_hold_saved_pos{};
    int runner_count = 0;
    int selector_previous = 0;
    int selector_ticks = 0;
    int belt_stop = 0;
    // the awards played on the reels and the display line
    int award_line = 0;
    int winspins_total = 0;
    int pickawin_picks = 0;  // picks landed in this pick a win; none yet: nothing to keep
    int repeat_intro_step = 0;
    bool repeat_answer = false;  // "yes" / "no": the side showing
    bool repeat_stop = false;    // "yes" / "no"
    int jackpot_repeats = 0;
    int belt_tick = 0;
    std::string belt_text;
    std::string belt_shown;
    Array1<float, 3> belt_value{};
    int bonus_win_step = 1;

    // window events
    void activated() override;
    void deactivated() override;
    void close_requested() override;
    void on_load() override;

    // money line
    void show_bank_and_credits();
    void show_bank_win_credits();

private:
    void layout();
    void build_menus();
    void bind_vars();
};

// The cabinet of a game, loading it when it is not loaded yet.
Cabinet& cabinet(Game& g);

}  // namespace scorvix
