/*
 * Turns each script line into words, checks them, and drives one Game through its press, menu,
 * dialog and timing calls, counting the expectations that hold or fail. Every command except draw
 * and seed first starts the game up, once, so draws queued before that command feed the start-up.
 * After every line and every wait, the random port is checked for a queued draw that did not fit,
 * which stops the script with a ScriptError. Names are resolved with the recorded cues, browser
 * and system-information ports, so print and expect read what the game handed to them.
 */
#include "driver.h"

#include <cmath>
#include <iostream>

#include "app/catalogue.h"
#include "data_folder.h"
#include "names.h"
#include "runtime/numbers.h"

namespace scorvix::script {

namespace {

bool parse_number(std::string_view s, double& out) { return read_number(s, out); }

// Both bounds are inclusive, and the message names what was wanted. For example, a seed of "-1"
// gives: the seed must be a whole number from 0 to 4294967295, not "-1".
long long whole_number(const Word& w, long long lo, long long hi, const char* what) {
    long long n = 0;
    if (!read_whole(w.text, lo, hi, n))
        throw ScriptError(std::string(what) + " must be a whole number from " + std::to_string(lo) + " to " +
                          std::to_string(hi) + ", not \"" + w.text + "\"");
    return n;
}

// Numbers compare within 0.001; texts, flags and everything else exactly.
bool same_value(const Prop& p, const std::string& got, const std::string& want) {
    double a = 0, b = 0;
    // A text prop is never compared as numbers, so "1.0" and "1" differ there. Otherwise both
    // sides must parse: got 2.0004 against want 2 passes, 2.002 fails. The 1e-9 keeps a difference
    // of exactly 0.001 from failing on rounding.
    if (!p.text && parse_number(got, a) && parse_number(want, b)) return std::fabs(a - b) <= 0.001 + 1e-9;
    return got == want;
}

// One line per value: a text's line breaks are shown as \n.
std::string shown(const Prop& p, const std::string& v) {
    // Only text values get quotes, so a failing line shows where a text's spaces begin and end;
    // numbers and flags are shown bare.
    if (!p.text) return v;
    std::string out = "\"";
    for (char c : v) {
        if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else out += c;
    }
    return out + "\"";
}

void need_args(const std::vector<Word>& w, std::size_t n, const char* usage) {
    // n counts the words after the command, so both a missing word and an extra word give the
    // usage message.
    if (w.size() != n + 1) throw ScriptError(std::string("usage: ") + usage);
}

}  // namespace

Driver::Driver(std::filesystem::path data_dir, std::uint32_t seed, std::ostream& out)
    : out_(out), random_(seed) {
    // The ports are declared before game_ in the class, so they are built before the Game and
    // destroyed after it.
    game_ = std::make_unique<Game>(Ports{clock_, random_, cues_, browser_, sysinfo_}, std::move(data_dir),
                                   catalogue());
    // named by the message of a start-up that finds a data file missing
    try {
        // If the shipped defaults cannot be found, the error is swallowed and the run goes on
        // without defaults_dir.
        game_->defaults_dir = default_files_folder();
    } catch (const std::exception&) {
    }
}

Driver::~Driver() = default;

void Driver::run_line(int line_number, std::string_view line) {
    line_ = line_number;
    const std::vector<Word> words = split_line(line);
    // Blank and comment-only lines give no words and do nothing, not even start the game.
    if (words.empty()) return;
    run_command(words);
    // Checked after every line, so a bad draw used by any command stops the script with that
    // line's number.
    check_draws();
}

void Driver::finish() {
    // Leftover queued draws are only a note on stderr; they do not change the pass and fail counts
    // or the exit code.
    if (random_.unused() > 0)
        std::cerr << "note: " << random_.unused() << " queued draw(s) were never used (the first from line "
                  << random_.first_unused_line() << ")\n";
}

// The program starts with the first command that is not `draw` or `seed`,
// so the draws queued before it are the start-up's own.
void Driver::start_if_needed() {
    if (started_) return;
    // Set before start_up, so the start-up never runs twice, even when the check after it throws.
    started_ = true;
    game_->start_up();
    check_draws();
}

void Driver::check_draws() {
    // bad holds only the first queued draw that did not fit, so the error names that one.
    if (!random_.bad) return;
    const auto b = *random_.bad;
    throw ScriptError("the draw " + std::to_string(b.value) + " queued on line " + std::to_string(b.line) +
                      " is outside the game's draw 1.." + std::to_string(b.n));
}

// Through the game's own step, as every caller on a virtual clock; the
// script stops right after the tick that met a queued draw out of range.
void Driver::wait(std::int64_t ms) {
    // The target is the virtual clock's current time plus ms, so successive waits add up.
    game_->advance_to(clock_.now_ms() + ms, [this] { return !random_.bad; });
    check_draws();
}

Screen& Driver::shown_screen(std::string_view name, const char* what) {
    // An unknown name and a known screen that is not loaded or not shown give different errors.
    if (!is_screen_name(*game_, name)) throw ScriptError("unknown screen " + std::string(name));
    Screen* s = game_->find(name);
    if (!s || !s->shown)
        throw ScriptError(std::string(what) + " on screen " + std::string(name) + ", which is not shown");
    return *s;
}

std::pair<Screen*, Widget*> Driver::shown_widget(std::string_view name, const char* what) {
    const std::size_t dot = name.find('.');
    // Exactly one dot is allowed: "main.start" passes, while "main" and "a.b.c" are refused.
    if (dot == std::string_view::npos || name.find('.', dot + 1) != std::string_view::npos)
        throw ScriptError(std::string(what) + " takes SCREEN.WIDGET, not " + std::string(name));
    Screen& s = shown_screen(name.substr(0, dot), what);
    Widget* w = s.widget(name.substr(dot + 1));
    if (!w) throw ScriptError("unknown name " + std::string(name) + " (no such widget)");
    return {&s, w};
}

void Driver::expect(const std::string& name, const std::string& want, bool contains) {
    const Prop p = resolve(*game_, {cues_, browser_, sysinfo_}, name);
    const std::string got = p.get();
    // expect-has is a plain substring test with no number tolerance; expect goes through
    // same_value.
    const bool ok = contains ? got.find(want) != std::string::npos : same_value(p, got, want);
    if (ok) {
        ++passed;
        return;
    }
    // A failure is printed and counted, but the script goes on to the next line.
    ++failed;
    out_ << "FAIL line " << line_ << ": " << name << " expected " << (contains ? "to contain " : "")
         << shown(p, want) << " got " << shown(p, got) << "\n";
}

void Driver::run_command(const std::vector<Word>& w) {
    const std::string& cmd = w[0].text;
    Game& g = *game_;

    // draw and seed are handled before the start-up step, so neither of them starts the game.
    if (cmd == "draw") {
        if (w.size() < 2) throw ScriptError("usage: draw N...");
        for (std::size_t i = 1; i < w.size(); ++i)
            random_.queue(static_cast<int>(whole_number(w[i], -1000000, 1000000, "a draw")), line_);
        return;
    }
    if (cmd == "seed") {
        need_args(w, 1, "seed N");
        // Reseeding affects only the generator; draws already queued still come first.
        random_.seed(static_cast<std::uint32_t>(whole_number(w[1], 0, 4294967295LL, "the seed")));
        return;
    }
    static const char* const known[] = {"wait", "press", "release", "menu", "activate", "close", "type",
                                        "key", "answer", "set", "print", "expect", "expect-has"};
    // An unknown command is rejected before the game is started.
    if (std::find(std::begin(known), std::end(known), cmd) == std::end(known))
        throw ScriptError("unknown command " + cmd);
    start_if_needed();

    if (cmd == "wait") {
        need_args(w, 1, "wait MS");
        // Each wait is capped at 2^40 ms of virtual time.
        wait(whole_number(w[1], 0, 1LL << 40, "the time to wait"));
    } else if (cmd == "press" || cmd == "release") {
        need_args(w, 1, "press|release SCREEN.WIDGET");
        auto [s, wid] = shown_widget(w[1].text, cmd.c_str());
        // A disarmed button ignores it, as on the desktop.
        cmd == "press" ? g.press(*s, *wid) : g.release(*s, *wid);
    } else if (cmd == "menu") {
        need_args(w, 1, "menu ENTRY");
        Screen* m = g.main_window();
        // Menu commands go to the main window when there is one, else to the screen named main;
        // either one must be shown.
        Screen& s = shown_screen(m ? m->name() : std::string_view("main"), "menu");
        const MenuEntry* e = s.menu_entry(w[1].text);
        // Separators are menu entries but cannot be picked.
        if (!e || e->separator()) throw ScriptError("unknown menu entry " + w[1].text);
        g.pick_menu(s, w[1].text);
    } else if (cmd == "activate") {
        need_args(w, 1, "activate SCREEN");
        g.window_activated(shown_screen(w[1].text, "activate"));
    } else if (cmd == "close") {
        need_args(w, 1, "close SCREEN");
        g.request_close(shown_screen(w[1].text, "close"));
    } else if (cmd == "type") {
        need_args(w, 2, "type SCREEN.WIDGET \"TEXT\"");
        auto [s, wid] = shown_widget(w[1].text, "type");
        if (wid->kind != WidgetKind::TextBox) throw ScriptError(w[1].text + " is not a text box");
        // A box that cannot take the text (disabled, hidden, a message box
        // open) ignores it, as on the desktop.
        g.type(*s, *wid, w[2].text);
    } else if (cmd == "key") {
        need_args(w, 2, "key SCREEN CODE");
        Screen& s = shown_screen(w[1].text, "key");
        g.key(s, static_cast<int>(whole_number(w[2], 0, 65535, "a key code")));
    } else if (cmd == "answer") {
        need_args(w, 1, "answer yes|no|ok");
        const Dialog* d = g.dialog();
        if (!d) throw ScriptError("answer, but no message box is open");
        const std::string& a = w[1].text;
        // The accepted words follow the open box's buttons: yes or no for a YesNo box, and ok for
        // any other.
        const bool yesno = d->buttons == DialogButtons::YesNo;
        if (yesno && (a == "yes" || a == "no")) g.answer(a == "yes" ? DialogAnswer::Yes : DialogAnswer::No);
        else if (!yesno && a == "ok") g.answer(DialogAnswer::Ok);
        else throw ScriptError("the open message box has no button \"" + a + "\"");
    } else if (cmd == "set") {
        need_args(w, 2, "set NAME VALUE");
        const Prop p = resolve(g, {cues_, browser_, sysinfo_}, w[1].text);
        // An empty setter marks a read-only name; a false return means the value was refused.
        if (!p.set) throw ScriptError(w[1].text + " cannot be set");
        if (!p.set(w[2].text)) throw ScriptError("\"" + w[2].text + "\" is not a value for " + w[1].text);
    } else if (cmd == "print") {
        need_args(w, 1, "print NAME");
        const Prop p = resolve(g, {cues_, browser_, sysinfo_}, w[1].text);
        out_ << w[1].text << " = " << shown(p, p.get()) << "\n";
    } else if (cmd == "expect" || cmd == "expect-has") {
        need_args(w, 2, cmd == "expect" ? "expect NAME VALUE" : "expect-has NAME TEXT");
        expect(w[1].text, w[2].text, cmd == "expect-has");
    }
}

}  // namespace scorvix::script
