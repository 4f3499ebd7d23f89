// Widgets, timers and variables of the cabinet, at their design-time values.
#include "cabinet/cabinet.h"
#include "cabinet/play.h"
#include "cabinet/holds.h"
#include "cabinet/nudges.h"
#include "cabinet/payments.h"
#include "cabinet/attract.h"

#include "runtime/game.h"
#include "trail/features.h"
#include "cabinet/award_spins.h"
#include "trail/trail.h"
#include "trail/award_pauses.h"
#include "trail/reel_skill.h"
#include "trail/repeat_chance.h"
#include "trail/money_belt.h"

namespace scorvix {

// Builds the main screen in fixed design units; layout runs first because build_menus sets
// on_press on reel[1..3], which layout creates.
Cabinet::Cabinet(Game& game) : Screen(game, "main") {
    width = 12060;
    height = 8895;
    background = "back_pic";
    resizable = true;
    main_window = true;
    layout();
    build_menus();
    bind_vars();
}

// Returns the open main window, or loads the "main" screen when none is open; both are cast to
// Cabinet without a check, so the main window must be a Cabinet.
Cabinet& cabinet(Game& g) {
    if (Screen* m = g.main_window()) return static_cast<Cabinet&>(*m);
    return static_cast<Cabinet&>(g.load("main"));
}

// The reel, hold, trail, reelspin and spinreel arrays are indexed from 1, matching reel and square
// numbers; slot 0 is not assigned here.
void Cabinet::layout() {
    toplogo = &add_picture("toplogo", {0, 0, 12060, 1695}, "title");
    Widget& line = add_widget(WidgetKind::DisplayLine, "displayline", {2640, 1200, 6375, 385});
    line.text = " ";
    displayline = &line;
    // The handlers capture this Game by reference, so they are only valid while the Game lives.
    Game& game = g;
    transfer = &add_button("transfer", {9120, 1140, 570, 495}, "arrow1", [&game] { transfer_bank(game); });
    // On release the button goes back to its arrow1 picture, whatever the press showed.
    transfer->on_release = [this] { transfer->show("arrow1"); };

    // Reels are 2160 wide at left edges 2160, 4560 and 6960, leaving a 240 gap between them; their
    // press handler here does nothing, and build_menus later gives each reel an on_press that
    // opens the reel guide.
    const int reel_left[4] = {0, 2160, 4560, 6960};
    for (int r = 1; r <= 3; ++r)
        reel[r] = &add_button("reel" + std::to_string(r), {reel_left[r], 2000, 2160, 4680}, {}, [] {});

    Picture1 = &add_picture("Picture1", {240, 1920, 1545, 2735}, "nudge0");
    nudgenow = &add_picture("nudgenow", {240, 4920, 1545, 1200}, "nudgenowpicdark");
    trailheld = &add_picture("trailheld", {9120, 5040, 930, 750}, "trailheld");
    // The trail-held lamp starts hidden; nudge_offer hides it again when it releases holds.
    trailheld->visible = false;

    // the number trail: square 1 at the bottom, the bonus square fourth
    static const char* const names[10] = {"", "numberone", "numbertwo", "numberthree", "numberfour",
                                          "numberfive", "numbersix", "numberseven", "numbereight",
                                          "numbernine"};
    // Tops fall by 600 from square 1 at 6360 to square 3 at 5160; the 495-high bonus square sits
    // 480 above at 4680, and squares 5 to 9 continue 600 apart up to 1680.
    static const int tops[10] = {0, 6360, 5760, 5160, 4680, 4080, 3480, 2880, 2280, 1680};
    for (int i = 1; i <= 9; ++i) {
        Widget& w = add_widget(WidgetKind::TextLamp, names[i], {10080, tops[i], 1935, i == 4 ? 495 : 615});
        // Square 4 shows B O N U S in 12-point type; the others show their number in 18-point
        // type.
        w.text = i == 4 ? "B O N U S" : std::to_string(i);
        w.backcolour = 192;
        w.forecolour = 0;
        w.font_size = i == 4 ? 12 : 18;
        // trail[i] holds square i, so trail code can address a square by its number.
        trail[i] = &w;
    }

    Picture3 = &add_picture("Picture3", {0, 6960, 12015, 1935}, "bottom");
    cancelbutton = &add_button("cancelbutton", {360, 7200, 1230, 1055}, "cancelpicdark",
                               [&game] { cancel_pressed(game); });
    // Hold buttons sit below the reels at 2640, 5160 and 7560; r is captured by value so each
    // button passes its own reel to hold_pressed, which also drives nudges and the restart
    // sequence.
    const int hold_left[4] = {0, 2640, 5160, 7560};
    for (int r = 1; r <= 3; ++r)
        hold[r] = &add_button("hold" + std::to_string(r), {hold_left[r], 7200, 1230, 1055}, "holdpicdark",
                              [&game, r] { hold_pressed(game, r); });
    stopper = &add_button("stopper", {9120, 7200, 1230, 1055}, "stoppicdark", [&game] { stopper_pressed(game); });
    // The stopper starts disabled; start_runner enables it when a random or skill nudge runner
    // starts.
    stopper->enabled = false;
    start = &add_button("start", {10560, 7080, 1400, 1200}, "startpicdark", [&game] { start_pressed(game); });

    // butflash is the only timer created with the third argument true; every other timer here
    // waits for game code to enable it.
    butflash = &add_timer("butflash", 130, true, [&game] { butflash_tick(game); });
    startattract = &add_timer("startattract", 10000, false, [&game] { startattract_tick(game); });
    scrolltimer = &add_timer("scrolltimer", 100, false, [&game] { scrolltimer_tick(game); });
    attracthold = &add_timer("attracthold", 60, false, [&game] { attracthold_tick(game); });
    flashtimer = &add_timer("flashtimer", 0, false, [&game] { flashtimer_tick(game); });
    banktocredits = &add_timer("banktocredits", 50, false, [&game] { banktocredits_tick(game); });
    // The tags given with in() group timers for any_enabled: holds.cpp checks SpinBusy to block
    // holds and cancel during a spin-in, and work_out_trail_busy checks TrailBusy.
    wintobank = &add_timer("wintobank", 50, false, [&game] { wintobank_tick(game); }).in(PlayBusy);

    // the play cycle
    for (int r = 1; r <= 3; ++r)
        reelspin[r] = &add_timer("reelspin" + std::to_string(r), 50, false, [&game, r] { reelspin_tick(game, r); })
                          .in(PlayBusy | SpinBusy);
    // start_spin_in is tagged only PlayBusy, yet spin_in_running checks it directly, so holds and
    // cancel stay blocked while it waits.
    start_spin_in = &add_timer("start_spin_in", 200, false, [&game] { start_spin_in_tick(game); }).in(PlayBusy);
    // dontholdany and letemspin carry no tag, so no any_enabled query counts them.
    dontholdany = &add_timer("dontholdany", 10, false, [&game] { dontholdany_tick(game); });
    letemspin = &add_timer("letemspin", 10, false, [&game] { letemspin_tick(game); });

    // nudges
    addnudges = &add_timer("addnudges", 350, false, [&game] { addnudges_tick(game); }).in(PlayBusy | NudgeBusy);
    // The nudge timers carry NudgeBusy as well as PlayBusy; nudgetimer keeps start disabled on
    // each tick until the last nudge is spent.
    nudgetimer = &add_timer("nudgetimer", 120, false, [&game] { nudgetimer_tick(game); }).in(PlayBusy | NudgeBusy);
    skill_nudges = &add_timer("skill_nudges", 120, false, [&game] { skill_nudges_tick(game); }).in(PlayBusy | NudgeBusy);
    pseudo_nudges = &add_timer("pseudo_nudges", 100, false, [&game] { pseudo_nudges_tick(game); }).in(PlayBusy | NudgeBusy);

    // the number trail
    init_trail_timer = &add_timer("init_trail_timer", 50, false, [&game] { init_trail_tick(game); });
    // trail_flash is tagged TrailBusy but not PlayBusy, so a flashing trail alone makes trail_busy
    // true and darkens the hold and nudge lamps during nudges.
    trail_flash = &add_timer("trail_flash", 50, false, [&game] { trail_flash_tick(game); }).in(TrailBusy);
    feature_start = &add_timer("feature_start", 120, false, [&game] { feature_start_tick(game); }).in(PlayBusy | TrailBusy);
    numbers2 = &add_timer("numbers2", 80, false, [&game] { numbers2_tick(game); }).in(PlayBusy | TrailBusy);
    bonusnumbers = &add_timer("bonusnumbers", 300, false, [&game] { bonusnumbers_tick(game); }).in(PlayBusy | TrailBusy);

    // the trail bonus and its features
    start_bonus = &add_timer("start_bonus", 50, false, [&game] { start_bonus_tick(game); }).in(PlayBusy);
    bonus_timer = &add_timer("bonus_timer", 130, false, [&game] { bonus_timer_tick(game); }).in(PlayBusy | TrailBusy);
    // super_hold has no tag, so neither group query counts it.
    super_hold = &add_timer("super_hold", 600, false, [&game] { super_hold_tick(game); });
    numberrun = &add_timer("numberrun", 400, false, [&game] { numberrun_tick(game); }).in(PlayBusy);
    trailskill = &add_timer("trailskill", 220, false, [&game] { trailskill_tick(game); }).in(PlayBusy | TrailBusy);
    selector = &add_timer("selector", 500, false, [&game] { selector_tick(game); }).in(PlayBusy | TrailBusy);
    trailclimb = &add_timer("trailclimb", 150, false, [&game] { trailclimb_tick(game); }).in(PlayBusy | TrailBusy);
    trailstopper = &add_timer("trailstopper", 100, false, [&game] { trailstopper_tick(game); }).in(PlayBusy);

    // the awards played on the reels and the display line
    for (int r = 1; r <= 3; ++r)
        spinreel[r] = &add_timer("spinreel" + std::to_string(r), 50, false, [&game, r] { spinreel_tick(game, r); })
                           .in(PlayBusy | SpinBusy);
    // spinreel and rollem are tagged SpinBusy, so once spin_in_armed is set, any of them running
    // blocks holds and cancel.
    rollem = &add_timer("rollem", 150, false, [&game] { rollem_tick(game); }).in(PlayBusy | SpinBusy);
    start_winspins = &add_timer("start_winspins", 200, false, [&game] { pause_winspins_tick(game); }).in(PlayBusy);
    start_winstreak = &add_timer("start_winstreak", 200, false, [&game] { pause_winstreak_tick(game); }).in(PlayBusy);
    start_barspinner =
        &add_timer("start_barspinner", 200, false, [&game] { pause_barspinner_tick(game); }).in(PlayBusy);
    start_pickawin = &add_timer("start_pickawin", 200, false, [&game] { pickawin_round_tick(game); }).in(PlayBusy);
    start_reelskill = &add_timer("start_reelskill", 200, false, [&game] { reelskill_intro_tick(game); }).in(PlayBusy);
    reelskill = &add_timer("reelskill", 50, false, [&game] { reelskill_tick(game); }).in(PlayBusy | SpinBusy);
    reelskill2 = &add_timer("reelskill2", 200, false, [&game] { reelskill2_tick(game); }).in(PlayBusy | SpinBusy);
    reelskill3 = &add_timer("reelskill3", 200, false, [&game] { reelskill3_tick(game); }).in(PlayBusy | SpinBusy);
    start_repeatchance =
        &add_timer("start_repeatchance", 200, false, [&game] { start_repeatchance_tick(game); }).in(PlayBusy);
    yes_no = &add_timer("yes_no", 100, false, [&game] { yes_no_tick(game); }).in(PlayBusy);
    moneybelttimer = &add_timer("moneybelttimer", 100, false, [&game] { moneybelt_tick(game); }).in(PlayBusy);
    bonus_win = &add_timer("bonus_win", 300, false, [&game] { belt_bonus_win_tick(game); }).in(PlayBusy);
}

// Each field is registered by name in the screen's variable table; the three flags under
// kTrueFalse and the three under kYesNo go through bind_flag with that word pair, and the rest use
// plain bind.
void Cabinet::bind_vars() {
    FieldTable& v = vars();
    // reel_held, line_number and held_number are the per-reel arrays that hold_pressed and
    // nudge_reel index from 1 to 3.
    bind(v, "reel_held", reel_held);
    bind(v, "line_number", line_number);
    bind(v, "held_number", held_number);
    bind(v, "spin_step", spin_step);
    bind_flag(v, "spin_in_armed", spin_in_armed, kTrueFalse);
    bind_flag(v, "dont_hold_any", dont_hold_any, kTrueFalse);
    bind_flag(v, "bad_hold_pressed", bad_hold_pressed, kTrueFalse);
    bind(v, "holds_offered", holds_offered);
    bind(v, "play_paid", play_paid);
    bind(v, "pair_holds", pair_holds);
    bind(v, "effect_step", effect_step);
    bind(v, "text_step", text_step);
    bind(v, "restart_sequence", restart_sequence);
    bind(v, "nudge_draw", nudge_draw);
    bind(v, "add_step", add_step);
    bind(v, "nudge_phase", nudge_phase);
    bind_flag(v, "trail_busy", trail_busy, kYesNo);
    bind(v, "transfer_step", transfer_step);
    bind(v, "pay_phase", pay_phase);
    bind(v, "end_phase", end_phase);
    bind(v, "flash_phase", flash_phase);
    bind(v, "scroll_step", scroll_step);
    bind(v, "chase_step", chase_step);
    bind(v, "trail_position", trail_position);
    bind(v, "award_step", award_step);
    bind(v, "win_flash_phase", win_flash_phase);
    bind(v, "climb_pair", climb_pair);
    bind(v, "repeat_phase", repeat_phase);
    bind(v, "pause_seconds", pause_seconds);
    bind(v, "trail_flash_count", trail_flash_count);
    bind(v, "bonus_start_step", bonus_start_step);
    bind(v, "bonus_pick", bonus_pick);
    bind(v, "bonus_pick_previous", bonus_pick_previous);
    bind(v, "boost_squares", boost_squares);
    bind(v, "super_hold_step", super_hold_step);
    bind(v, "super_hold_saved_pos", super_hold_saved_pos);
    bind(v, "runner_count", runner_count);
    bind(v, "selector_previous", selector_previous);
    bind(v, "selector_ticks", selector_ticks);
    bind(v, "award_line", award_line);
    bind(v, "winspins_total", winspins_total);
    bind(v, "pickawin_picks", pickawin_picks);
    bind(v, "repeat_intro_step", repeat_intro_step);
    bind_flag(v, "repeat_answer", repeat_answer, kYesNo);
    bind_flag(v, "repeat_stop", repeat_stop, kYesNo);
    bind(v, "jackpot_repeats", jackpot_repeats);
    bind(v, "belt_stop", belt_stop);
    bind(v, "belt_tick", belt_tick);
    bind(v, "belt_text", belt_text);
    bind(v, "belt_shown", belt_shown);
    bind(v, "belt_value", belt_value);
    bind(v, "bonus_win_step", bonus_win_step);
}

}  // namespace scorvix
