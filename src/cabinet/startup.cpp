// Start-up, a new game, window events and the way out of the cabinet.
#include "cabinet/cabinet.h"
#include "cabinet/award_spins.h"
#include "cabinet/startup.h"
#include "cabinet/holds.h"
#include "cabinet/nudges.h"
#include "runtime/game.h"
#include "runtime/machine_files.h"
#include "runtime/money.h"
#include "trail/trail_lamps.h"

namespace scorvix {

void Cabinet::show_bank_and_credits() {
    displayline->text = bank_and_credits_text(g.state.bank, g.state.credits);
}

void Cabinet::show_bank_win_credits() {
    displayline->text = bank_win_credits_text(g.state.bank, g.state.win, g.state.credits);
}

void Cabinet::on_load() { load_cabinet(g); }

// What went wrong, and the way back to a game: the shipped copy of the file.
// A broken file is the player's and is never touched; a missing one is simply
// missing, and saying it was "left as it was" would only puzzle.
std::string start_failure_text(const Game& g, const std::string& err, const LoadFailure& f) {
    const std::string data = g.data_dir.empty() ? std::string(".") : g.data_dir.string();
    const std::string from = g.defaults_dir.empty() ? std::string("the defaults folder beside the program")
                                                    : g.defaults_dir.string();
    std::string text = "Scorvix cannot start.\n\n" + err + ".\n\n";
    if (f.missing)
        return text + "To play with the shipped " +
               (f.file == "hscore.dat" ? "high-score table" : "settings") + ", copy " + f.file + " from " + from +
               " into " + data + " and start Scorvix again.";
    return text + "The file has been left exactly as it was. To start afresh with the shipped settings, "
                  "replace it with the copy in " + from + ".";
}

bool load_cabinet(Game& g) {
    Cabinet& c = cabinet(g);
    c.background = "back_pic";
    clear_nudge_display(c);
    c.Picture3->show("bottom");
    c.caption = "Scorvix v" + g.state.version_text + " by Marrowquill Studio";

    LoadFailure failure;
    if (std::string err = load_machine_state(g.state, g.data_dir, &failure); !err.empty()) {
        g.start_failed = true;
        g.message({"Scorvix", start_failure_text(g, err, failure), DialogIcon::Critical, DialogButtons::Ok,
                   [&g](DialogAnswer) { g.end_program(); }});
        return false;
    }
    update_payout_percent(g.state);
    tick_options_from_state(g);

    c.dont_hold_any = false;
    c.scroll_step = 1;
    c.add_step = 1;
    c.climb_pair = 1;
    c.repeat_phase = 1;
    c.pause_seconds = 1;
    reset_game(g);  // nothing runs yet, and the splash is still open
    show_reels(g);
    return true;
}

namespace {

// Every other screen of the machine (a side screen, the feature board)
// closes.
void close_other_screens(Game& g) {
    Cabinet& c = cabinet(g);
    for (Screen* s : g.screens())
        if (s != &c) g.unload(*s);
}

// Every sequence of the cabinet ends where it is: a transfer, a payment or
// a spin left running would go on after the reset (money from nothing, a
// second stake joining a spin, a runner fighting the next play for the
// shared step counter). The counters go back to where their sequence
// starts, and the buttons a sequence took are given back.
void stop_sequences(Game& g) {
    Cabinet& c = cabinet(g);
    const bool spinning = c.any_enabled(SpinBusy);
    const bool typing = c.dontholdany->enabled || c.letemspin->enabled || c.start_spin_in->enabled;
    const bool paying = c.wintobank->enabled;
    const bool counting_in = c.addnudges->enabled;
    const bool flashing = c.trail_flash->enabled;
    const bool win_sequence = c.feature_start->enabled;
    for (const auto& t : c.timers())
        if (t.get() != c.butflash) t->disable();  // the button flasher runs in every game

    if (spinning) {
        c.spin_step = 1;
        c.play_paid = false;  // the stopped spin is no play
        show_reels(g);  // the reels stand still on their stops
    }
    if (typing) {
        c.text_step = 1;
        c.dontholdany->set_interval(10);
        c.letemspin->set_interval(10);
    }
    if (paying) {
        c.pay_phase = 1;
        c.end_phase = 0;
    }
    if (counting_in) c.add_step = 1;
    // Nothing waits for the stopper now (a nudge runner, the trail bonus and
    // its games armed it); the hold and cancel buttons a runner or the way
    // out disarmed are armed again for the new game.
    c.stopper->disable();
    c.cancelbutton->enable();
    for (int r = 1; r <= 3; ++r) c.hold[r]->enable();
    if (flashing) c.trail_flash_count = 0;
    if (win_sequence) {
        c.award_step = 0;
        c.win_flash_phase = 0;
    }
    c.transfer_step = 0;
    reset_award_counters(g);
    c.dont_hold_any = false;  // a challenge or a bad hold ends with its game
    c.bad_hold_pressed = false;
}

}  // namespace

// "New" from the menu or the hidden hold sequence: whatever runs stops and
// the other screens close first; a prize still in the win meter goes with
// the bank.
void new_game(Game& g) {
    close_other_screens(g);
    stop_sequences(g);
    reset_game(g);
}

void reset_game(Game& g) {
    Cabinet& c = cabinet(g);
    MachineState& m = g.state;
    m.bank = 0.0f;
    m.win = 0.0f;
    m.credits = 10.0f;
    m.exiting = 0;  // a new game is played and saved as any other
    c.spin_in_armed = false;
    c.show_bank_and_credits();

    dim_cancel_and_free_holds(c);
    trail_all_dark(c);
    c.trail_position = 0;  // the lamps are dark: a count cut short (it may stand past 9) starts again
    clear_nudge_display(c);

    c.transfer->enable();
    c.scrolltimer->disable();
    c.butflash->enable();
    c.attracthold->disable();
    c.flashtimer->disable();
    m.nudges = 0;

    c.toplogo->show("title");
    c.trailheld->hide();
    for (int r = 1; r <= 3; ++r) c.reel_held[r] = false;
    hold_offer(g);
    c.start->enable();
}

void Cabinet::activated() {
    toplogo->show("title");
    award_step = 0;
    win_flash_phase = 0;
}

void Cabinet::deactivated() { transfer->enable(); }

// The window never closes on its own: a close request leaves as Exit does.
void Cabinet::close_requested() {
    if (bring_name_entry_forward(g)) return;
    save_and_exit(g);
}

// The name entry holds the score of a player on the way out: while it is
// open, the cabinet's menus and close button bring it to the front rather
// than end the program and lose the score.
bool bring_name_entry_forward(Game& g) {
    Screen* entry = g.find("entername");
    if (!entry || !entry->shown) return false;
    g.activate(*entry);
    return true;
}

namespace {

void leave(Game& g) {
    Cabinet& c = cabinet(g);
    MachineState& m = g.state;
    if (m.bank > static_cast<float>(m.hiscore_value[10]) && m.bank >= 1.0f) {
        m.new_score = m.bank;
        m.credits = 0.0f;
        m.bank = 0.0f;
        c.show_bank_and_credits();
        c.start->disable();
        c.start->show("startpicdark");
        c.cancelbutton->disable();
        c.cancelbutton->show("cancelpicdark");
        for (int r = 1; r <= 3; ++r) {
            c.hold[r]->disable();
            c.hold[r]->show("holdpicdark");
        }
        if (g.can_load("entername")) {
            g.show(g.load("entername"));
            return;  // the name entry ends the program
        }
    }
    g.end_program();
}

// Leaving stops the cabinet's sequences and closes the feature board; a
// prize being paid, or still standing in the win meter (the win sequence was
// under way, or the board was up with the player on a cash rung), is paid in
// full first, so the bank that is saved and scored holds all of it. A
// feature taken but not yet played holds no money and goes.
void finish_payment(Game& g) {
    Cabinet& c = cabinet(g);
    MachineState& m = g.state;
    const bool paying = c.wintobank->enabled;
    for (const auto& t : c.timers()) t->disable();
    if (Screen* board = g.find("feature")) g.unload(*board);  // no gamble after the score is taken
    if (!(m.win > 0.15f)) return;
    if (!paying || c.pay_phase <= 1) m.last_win = m.win;
    while (m.win > 0.15f) pay_step(m);
    update_payout_percent(m);
    c.pay_phase = 1;
    c.end_phase = 0;
    c.show_bank_and_credits();
}

}  // namespace

void save_and_exit(Game& g) {
    finish_payment(g);
    g.state.exiting = 1;
    if (std::string err = save_machine_state(g.state, g.data_dir); !err.empty()) {
        // Say so rather than end as if the game had been kept.
        g.message({"Scorvix", "Your game could not be saved.\n\n" + err, DialogIcon::Warning,
                   DialogButtons::Ok, [&g](DialogAnswer) { leave(g); }});
        return;
    }
    leave(g);
}

}  // namespace scorvix
