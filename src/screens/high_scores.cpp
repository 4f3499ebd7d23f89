#include "screens/high_scores.h"

#include <utility>

#include "runtime/game.h"
#include "runtime/machine_files.h"
#include "runtime/money.h"
#include "screens/name_entry.h"
#include "screens/side_screen.h"

namespace scorvix {

namespace {

constexpr std::uint32_t kRowColour = rgb(255, 200, 0);
constexpr std::uint32_t kFlashDark = rgb(0, 128, 128);
constexpr std::uint32_t kFlashLit = rgb(0, 255, 255);
const std::string kEmptyName(15, ' ');

}  // namespace

std::string table_row_text(int row, const std::string& name, int value) {
    // the labels are all four characters wide, so the names line up; a name
    // shorter than 15 characters (as a file written by hand may hold) is
    // shown padded, so the values line up too
    const std::string label = row < 10 ? std::to_string(row) + ".  " : std::to_string(row) + ". ";
    return label + padded_name(name) + money_text(static_cast<float>(value));
}

HighScores::HighScores(Game& game) : Screen(game, "highscores") {
    caption = " Scorvix HighScore Table";
    width = 7200;
    height = 6840;
    resizable = false;
    closes_on_deactivate = true;
    backcolour = kSideScreenBack;
    Label1 = &add_widget(WidgetKind::Label, "Label1", {0, 180, 7200, 660});
    style_label(*Label1, "Highscores", 24, rgb(255, 214, 40));

    static const char* const names[11] = {"",     "one",   "two",   "three", "four", "five",
                                          "six",  "seven", "eight", "nine",  "ten"};
    for (int r = 1; r <= 10; ++r) {
        Widget& w = add_widget(WidgetKind::DisplayLine, names[r], {420, 960 + (r - 1) * 450, 6360, 385});
        w.colour = kRowColour;
        row[r] = &w;
    }

    Picture3 = &add_button("Picture3", {480, 5760, 1200, 600}, "resetdark", [this] { reset_pressed(); });
    Picture1 = &add_button("Picture1", {3000, 5760, 1200, 600}, "exitlight", [this] { exit_pressed(); });
    Picture1->visible = false;
    Picture2 = &add_button("Picture2", {5520, 5760, 1200, 600}, "backlight", [this] { g.unload(*this); });

    flashscore = &add_timer("flashscore", 100, true, [this] { flashscore_tick(); });
    Timer2 = &add_timer("Timer2", 200, true, [this] { timer2_tick(); });

    bind(vars(), "flash_row", flash_row);
    bind(vars(), "flash_phase", flash_phase);
    bind(vars(), "button_phase", button_phase);
}

void HighScores::on_load() {
    if (g.state.exiting == 1) {
        // The program is on its way out: only the exit button is left, and
        // the table stays open when another window takes the focus, since no
        // other window is left to carry on with.
        exit_path_ = true;
        closes_on_deactivate = false;
        if (Screen* m = g.main_window()) g.hide(*m);
        Picture1->unhide();
        Picture2->hide();
        Picture3->hide();
    }
    place_new_score();
    draw_table();
}

// Row 10 climbs while it beats the row above; a tie keeps the older entry
// above it.
void HighScores::place_new_score() {
    auto& value = g.state.hiscore_value;
    auto& name = g.state.hiscore_name;
    int k = 10;
    for (;;) {
        if (value[k] > value[k - 1]) {
            std::swap(value[k], value[k - 1]);
            std::swap(name[k], name[k - 1]);
            if (k - 1 == 1) {
                flash_row = 1;
                break;
            }
            k -= 1;
        } else {
            flash_row = k;
            break;
        }
    }
    flashscore->enable();
}

void HighScores::draw_table() {
    for (int r = 1; r <= 10; ++r)
        row[r]->text = table_row_text(r, g.state.hiscore_name[r], g.state.hiscore_value[r]);
}

void HighScores::flashscore_tick() {
    if (flash_row >= 1 && flash_row <= 10) {
        switch (flash_phase) {
        case 1: row[flash_row]->colour = kFlashDark; break;
        case 2: row[flash_row]->colour = kFlashLit; break;
        default: break;
        }
    }
    flash_phase = next_phase(flash_phase);
}

// Back and exit blink together; reset blinks in the opposite phase.
void HighScores::timer2_tick() {
    switch (button_phase) {
    case 1:
        Picture2->show("backdark");
        Picture1->show("exitdark");
        Picture3->show("resetlight");
        break;
    case 2:
        Picture2->show("backlight");
        Picture1->show("exitlight");
        Picture3->show("resetdark");
        break;
    default: break;
    }
    button_phase = next_phase(button_phase);
}

// Clears the table in memory; the file follows when the program is left.
void HighScores::reset_pressed() {
    flashscore->disable();
    for (int r = 1; r <= 10; ++r) {
        g.state.hiscore_value[r] = 0;
        g.state.hiscore_name[r] = kEmptyName;
    }
    draw_table();
}

void HighScores::exit_pressed() {
    Game& game = g;
    if (std::string err = save_high_scores(g.state, g.data_dir); !err.empty()) {
        // The new entry would be lost without a word: say so before ending.
        g.message({"Scorvix", "The high-score table could not be saved.\n\n" + err, DialogIcon::Warning,
                   DialogButtons::Ok, [&game](DialogAnswer) { game.end_program(); }});
        return;
    }
    g.end_program();
}

// On the way out the window's close button ends the program as the exit
// button does; otherwise it closes the table.
void HighScores::close_requested() {
    if (exit_path_) {
        exit_pressed();
        return;
    }
    g.unload(*this);
}

}  // namespace scorvix
