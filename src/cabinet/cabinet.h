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

    // cabinet variables, by the names the rules use
    Array1<bool, 3> reel_held{};
    Array1<int, 3> line_number{};
    Array1<int, 3> held_number{};
    int spin_step = 1;
    std::string spin_in_armed = "false";
    std::string dont_hold_any = "false";
    std::string bad_hold_pressed = "false";
    bool holds_offered = false;
    int pair_holds = 0;
    int effect_step = 0;
    int text_step = 1;
    int restart_sequence = 0;
    int nudge_draw = 0;
    int add_step = 1;
    int nudge_phase = 1;
    std::string trail_busy = "no";
    int transfer_step = 0;
    int pay_phase = 0;
    int end_phase = 0;
    int flash_phase = 1;
    int scroll_step = 1;
    int chase_step = 1;
    int trail_position = 0;
    int award_step = 0;
    int win_flash_phase = 0;
    int climb_pair = 1;
    int repeat_phase = 1;
    int pause_seconds = 1;
    int trail_flash_count = 0;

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

// Start-up, new game and the way out.
bool load_cabinet(Game& g);
void new_game(Game& g);
void save_and_exit(Game& g);
void tick_options_from_state(Game& g);
// The hold offer for the coming play.
void hold_offer(Game& g);
// The transfer button's press and "Insert Coin": the bank onto the credits.
void transfer_bank(Game& g);
void banktocredits_tick(Game& g);
// Ready for a play: no spin, payment, nudge, trail or award sequence runs,
// no nudges are held and no prize of 1.00 or more waits.
bool ready_for_play(Game& g);
// A timer of the cabinet by name that is switched on; false when the
// cabinet has no such timer.
bool timer_on(Cabinet& c, std::string_view name);

// The play cycle.
void start_pressed(Game& g);
void reset_for_play(Game& g);
void spin_reels(Game& g);
void reelspin_tick(Game& g, int timer);
void stop_reel(Game& g, int r);
void end_of_spin(Game& g);
void startbut3(Game& g);
void start_spin_in_tick(Game& g);
void spin_in(Game& g);
void spin_in_stop(Game& g, int r);

// The pay table: the prize of a line of three, 0 when it pays nothing.
float line_prize(std::string_view s1, std::string_view s2, std::string_view s3);
void score_line(Game& g);

// Holds, cancel and the skill offers.
void hold_pressed(Game& g, int r);
void check_pair_hold(Game& g);
void cancel_pressed(Game& g);
void release_holds(Game& g);
// The cancel lamp dark, and the hold lamps of the reels not held.
void dim_cancel_and_free_holds(Cabinet& c);
void dont_hold_any_offer(Game& g);
void dontholdany_tick(Game& g);
void letemspin_tick(Game& g);

// Nudges.
void nudge_offer(Game& g);
void nudge_reel(Game& g, int r);
void skill_nudges_tick(Game& g);
void pseudo_nudges_tick(Game& g);
void addnudges_tick(Game& g);
void nudgetimer_tick(Game& g);
void work_out_trail_busy(Game& g);
// The nudge lamp dark and the nudge indicator empty.
void clear_nudge_display(Cabinet& c);

// Paying the win meter onto the bank.
void wintobank_tick(Game& g);

// Attract mode and the button flasher.
void startattract_tick(Game& g);
void scrolltimer_tick(Game& g);
void attracthold_tick(Game& g);
void flashtimer_tick(Game& g);
void butflash_tick(Game& g);

}  // namespace scorvix
