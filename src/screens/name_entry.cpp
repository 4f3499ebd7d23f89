#include "screens/name_entry.h"

#include <algorithm>
#include <cmath>

#include "cabinet/cabinet.h"
#include "runtime/game.h"
#include "runtime/money.h"
#include "screens/side_screen.h"

namespace scorvix {

namespace {

// Characters of a UTF-8 text: every byte that does not continue a sequence.
std::size_t characters(const std::string& s) {
    return static_cast<std::size_t>(
        std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

std::int32_t SetTopMostWindow(Screen& s, bool topmost) {
    s.topmost = topmost;
    return topmost ? 1 : 0;
}

std::string padded_name(std::string name) {
    for (int i = 0; i < 15; ++i)
        if (characters(name) < 15) name += ' ';
    return name;
}

std::int16_t table_value(float amount) {
    // nearbyint rounds halves to even in the default rounding mode
    const double whole = std::nearbyint(static_cast<double>(amount));
    return static_cast<std::int16_t>(std::clamp(whole, -32768.0, 32767.0));
}

NameEntry::NameEntry(Game& game) : Screen(game, "entername") {
    caption = " Enter Your Name";
    width = 5400;
    height = 3150;
    resizable = false;
    backcolour = kSideScreenBack;
    Label1 = &add_widget(WidgetKind::Label, "Label1", {0, 270, 5400, 480});
    style_label(*Label1, "Please Enter Your Name", 16, rgb(255, 214, 40));
    Label3 = &add_widget(WidgetKind::Label, "Label3", {0, 810, 5400, 420});
    style_label(*Label3, "Your Score", 13, rgb(255, 255, 255));

    text2 = &add_widget(WidgetKind::TextBox, "text2", {540, 1470, 1020, 390});
    text2->text = "Name";
    text2->enabled = false;  // a caption, not a field
    text2->font_size = 11;
    text1 = &add_widget(WidgetKind::TextBox, "text1", {1620, 1470, 3240, 390});
    text1->text = " ";
    text1->font_size = 11;

    Image1 = &add_button("Image1", {2100, 2250, 1200, 600}, "scorelight", [this] { submit_name(); });
    Timer1 = &add_timer("Timer1", 200, true, [this] { timer1_tick(); });
    bind(vars(), "button_phase", button_phase);
}

void NameEntry::on_load() {
    SetTopMostWindow(*this, true);  // above the cabinet until a name is given
    g.cue("clap.wav");
    background = "back";
    Label3->text = "You Won " + money_text(g.state.new_score);
}

void NameEntry::key_pressed(int code) {
    if (code == 13) submit_name();
}

void NameEntry::timer1_tick() {
    switch (button_phase) {
    case 1: Image1->show("scoredark"); break;
    case 2: Image1->show("scorelight"); break;
    default: break;
    }
    button_phase = next_phase(button_phase);
}

void NameEntry::submit_name() {
    MachineState& m = g.state;
    name = padded_name(text1->text);
    m.hiscore_value[10] = table_value(m.new_score);
    m.hiscore_name[10] = name;
    m.new_score = 0.0f;
    cabinet(g).start->disable();
    // A table left open from the menu would not take the new entry.
    if (Screen* old = g.find("highscores")) g.unload(*old);
    Game& game = g;
    game.show(game.load("highscores"));
    game.unload(*this);
}

// Closed without a name: nothing is stored, no table opens, and the
// cabinet is no longer on its way out (a new game there is played and
// saved as any other).
void NameEntry::close_requested() {
    g.state.new_score = 0.0f;
    g.state.exiting = 0;
    g.unload(*this);
}

}  // namespace scorvix
