#include "screens/statistics.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "runtime/game.h"
#include "runtime/money.h"
#include "screens/side_screen.h"
#include "screens/statistics_layout.h"

namespace scorvix {

namespace {

namespace L = stats_layout;

std::string first_five(const std::string& s) { return s.substr(0, 5); }

// Trailing zeros of a fixed-point text go, and the point with them.
std::string trim_fraction(std::string s) {
    if (s.find('.') == std::string::npos) return s;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

}  // namespace

std::string decimal_text(float v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 7);
    std::string s(buf, r.ptr);
    if (s.find('e') == std::string::npos) return s;
    // Exponent form: the same seven digits in fixed notation, so that the
    // first characters of the text still read as the number's size.
    r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 6);
    const std::string sci(buf, r.ptr);
    const int exponent = std::atoi(sci.c_str() + sci.find('e') + 1);
    const int decimals = exponent < 6 ? 6 - exponent : 0;
    r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    return trim_fraction(std::string(buf, r.ptr));
}

std::string percent_text(float payout_percent) { return " " + first_five(decimal_text(payout_percent)) + "%"; }

std::string difference_text(float payout_percent) {
    const float d = payout_percent - 80.0f;
    if (d == 0.0f) return " 0";
    if (d > 0.0f) return " +" + first_five(decimal_text(d));
    return " " + first_five(decimal_text(d));
}

void reset_statistics(Game& g) {
    MachineState& m = g.state;
    m.money_in = 100.0f;
    m.money_out = 80.0f;
    m.cash_box = 0.0f;
    m.cash_float = 125.0f;
    m.main_fund = 0.0f;
    m.reserve_fund = 0.0f;
    // The payout steers the very next decision: it follows the new accounts
    // at once, not at the screen's next refresh.
    update_payout_percent(m);
    if (Screen* s = g.find("statistics")) static_cast<Statistics*>(s)->refresh();
}

Statistics::Statistics(Game& game) : Screen(game, "statistics") {
    caption = "Scorvix Machine Statistics";
    width = L::kWidth;
    height = L::kHeight;
    resizable = false;
    closes_on_deactivate = true;
    backcolour = kSideScreenBack;
    background = "statsback";  // carries the captions of the boxes
    auto box = [this](const char* name, int left, int row) {
        Widget& w = add_widget(WidgetKind::TextBox, name, {left, L::row_top(row), L::kBoxWidth, L::kBoxHeight});
        w.enabled = false;  // the operator reads them; nothing typed here is kept
        w.font_size = 10;
        return &w;
    };
    moneyin = box("moneyin", L::kLeftBox, 1);
    moneyout = box("moneyout", L::kLeftBox, 2);
    text5 = box("text5", L::kLeftBox, 3);
    text2 = box("text2", L::kLeftBox, 4);
    text3 = box("text3", L::kLeftBox, 5);
    pcent = box("pcent", L::kRightBox, 1);
    hgh = box("hgh", L::kRightBox, 2);
    hgh->text = " 80%";
    difference = box("difference", L::kRightBox, 3);
    text1 = box("text1", L::kRightBox, 4);
    text6 = box("text6", L::kRightBox, 5);

    Game& gm = g;
    Picture2 = &add_button("Picture2", {1860, L::kButtonTop, 1200, 600}, "resetdark", [&gm] {
        gm.message({"Reset Machine Statistics", "Are you sure?", DialogIcon::Question, DialogButtons::YesNo,
                    [&gm](DialogAnswer a) {
                        if (a == DialogAnswer::Yes) reset_statistics(gm);
                    }});
    });
    Picture1 = &add_button("Picture1", {5580, L::kButtonTop, 1200, 600}, "backdark", [this] { g.unload(*this); });
    Timer1 = &add_timer("Timer1", 200, true, [this] { timer1_tick(); });
    Timer2 = &add_timer("Timer2", 100, true, [this] { refresh(); });
}

// The boxes show the accounts as soon as the window opens.
void Statistics::on_load() { refresh(); }

void Statistics::refresh() {
    MachineState& m = g.state;
    update_payout_percent(m);
    auto pounds = [](Widget* w, float v) { w->text = " " + money_text(v); };
    pounds(moneyin, m.money_in);
    pounds(moneyout, m.money_out);
    pounds(text1, m.last_win);
    pounds(text2, m.cash_float);
    pounds(text3, m.cash_box);
    pounds(text6, m.main_fund);
    pounds(text5, m.reserve_fund);
    pcent->text = percent_text(m.payout_percent);
    difference->text = difference_text(m.payout_percent);
}

void Statistics::timer1_tick() {
    blink_button(*Picture1, "backlight", "backdark");
    blink_button(*Picture2, "resetlight", "resetdark");
}

}  // namespace scorvix
