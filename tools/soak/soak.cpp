/*
 * Plays the machine at random, one Run after another. Each Run is a fresh Game on a temporary data
 * folder with its own seeds. Run::step picks one player action, logs it as a script line and has
 * the Checker examine the state afterwards. run_soak repeats steps until the run breaks, the
 * program exits or the hour or tick budget is spent, and adds each run's counts into the Figures.
 * A broken run's log becomes a failure script, and the last good run's log can be written pinned
 * to its end state. While a run lives, g_dying_log points at its log, so a fatal signal or a
 * sanitizer death still leaves a script.
 */
#include "soak.h"

#include <csignal>
#include <cstring>
#include <fstream>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "app/catalogue.h"
#include "cabinet/cabinet.h"
#include "data_folder.h"
#include "replay.h"
#include "runtime/game.h"
#include "runtime/null_ports.h"
#include "script_ports.h"

// Declared weak, so it resolves to null when no sanitizer runtime is linked; arm_last_words tests
// it before calling.
extern "C" void __sanitizer_set_death_callback(void (*)(void)) __attribute__((weak));

namespace scorvix::soak {

namespace fs = std::filesystem;

namespace {

// ---- the log of a run that dies outright (a crash, a sanitizer report) ----
// The signal handler and the sanitizer's last words write the log as it
// stands; nothing else is safe to do by then.
const InputLog* g_dying_log = nullptr;
// Filled before each run starts, so the dying writer only reads a ready path.
char g_dying_path[4096];

void write_dying_log() {
    if (!g_dying_log) return;
    const InputLog* log = g_dying_log;
    // Cleared before writing, so a second entry returns at once. That happens with a signal during
    // the write, or with the sanitizer callback and a signal handler both firing.
    g_dying_log = nullptr;
    // Only open, write and close on the fixed path and the log's existing buffer, so nothing is
    // allocated here.
    int fd = ::open(g_dying_path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return;
    static const char head[] = "# scorvix-soak: the program died after the last line below\n";
    [[maybe_unused]] auto a = ::write(fd, head, sizeof head - 1);
    [[maybe_unused]] auto b = ::write(fd, log->text().data(), log->text().size());
    ::close(fd);
    static const char say[] = "scorvix-soak: the run died; its replay script: ";
    [[maybe_unused]] auto c = ::write(2, say, sizeof say - 1);
    [[maybe_unused]] auto d = ::write(2, g_dying_path, std::strlen(g_dying_path));
    [[maybe_unused]] auto e = ::write(2, "\n", 1);
}

void on_fatal_signal(int sig) {
    write_dying_log();
    // Restores the default action and raises the signal again, so the process still ends by the
    // same signal once the log is out.
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

void arm_last_words() {
    for (int sig : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) std::signal(sig, on_fatal_signal);
    if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(write_dying_log);
}

// ---- one run of the program, from start-up to Exit ----
class Run {
public:
    // Members are built in declaration order, so every port exists before the body builds the Game
    // on them. The checker's baseline is taken after start_up, so start-up itself is never checked
    // as an event.
    Run(std::uint32_t draw_seed, std::uint64_t choice_seed)
        : data_(script::DataFolder::temporary()), random_(draw_seed), log_(draw_seed), pick_(choice_seed) {
        game_ = std::make_unique<Game>(Ports{clock_, random_, cues_, browser_, sysinfo_}, data_.path(), catalogue());
        game_->start_up();
        checker.reset(*game_, clock_.now_ms());
    }

    Game& game() { return *game_; }
    const InputLog& log() const { return log_; }
    std::int64_t now() { return clock_.now_ms(); }

    // One event of the player's; false once something broke.
    bool step(Figures& f, std::uint64_t tick_budget);

    Checker checker;
    std::optional<Violation> broke;
    std::uint64_t ticks = 0;
    std::uint64_t boards = 0;  // feature boards opened

private:
    // n must be positive; every caller passes a size it has already checked is non-empty, or a
    // constant.
    int below(int n) { return static_cast<int>(pick_() % static_cast<std::uint64_t>(n)); }
    bool chance(int percent) { return below(100) < percent; }

    void input(const std::string& line, const std::function<void()>& act);
    void wait(std::int64_t ms, std::uint64_t tick_budget);
    std::vector<Screen*> shown_screens();
    bool press_something();
    void release_held();
    void pick_menu();
    void answer();
    void type_text();
    std::string random_text();

    script::DataFolder data_;
    VirtualClock clock_;
    script::ScriptRandom random_;
    SilentCues cues_;
    script::RecordedBrowser browser_;
    script::ScriptSysInfo sysinfo_;
    std::unique_ptr<Game> game_;
    InputLog log_;
    std::mt19937_64 pick_;
    // The mouse button is down on this widget; by name, as its window may
    // be gone (and freed) by the time the button comes up.
    std::string held_screen_, held_widget_;
    std::int64_t broke_since_ = -1;  // when the player ran out of money
    bool board_was_up_ = false;
};

// The line is logged before it is acted on, so a run that dies inside act still has it in the
// dying log. An exception becomes a violation whose expectation is that the program has not
// exited.
void Run::input(const std::string& line, const std::function<void()>& act) {
    log_.add(line);
    try {
        act();
    } catch (const std::exception& e) {
        broke = Violation{std::string("the program failed: ") + e.what(), "exited", "false"};
        return;
    }
    // These are the inputs the Checker lets start a new game; every other input is checked as one
    // that must not.
    const bool new_game_input = line == "menu newgame" || line == "answer yes" || line.starts_with("press main.hold");
    if (!broke) broke = checker.after_event(*game_, clock_.now_ms(), new_game_input);
}

void Run::wait(std::int64_t ms, std::uint64_t tick_budget) {
    const std::int64_t from = clock_.now_ms();
    std::int64_t stopped_at = -1;
    // Logged first, so that a run that dies in a tick has it.
    log_.add("wait " + std::to_string(ms));
    try {
        game_->advance_to(from + ms, [&] {
            ++ticks;
            const bool board_up = game_->find("feature") != nullptr;
            // Counts a board only on the tick it appears, not on each tick it stays up.
            if (board_up && !board_was_up_) ++boards;
            board_was_up_ = board_up;
            broke = checker.after_event(*game_, clock_.now_ms(), false);
            // A tick_budget of 0 sets no limit. Otherwise the wait stops once this run's ticks
            // reach the budget, or at the first broken invariant.
            if (broke || (tick_budget && ticks >= tick_budget)) {
                stopped_at = clock_.now_ms();
                return false;
            }
            return true;
        });
    } catch (const std::exception& e) {
        broke = Violation{std::string("the program failed: ") + e.what(), "exited", "false"};
        stopped_at = clock_.now_ms();
    }
    // A break inside the wait: the script waits just to that tick.
    if (stopped_at >= 0) log_.replace_last("wait " + std::to_string(stopped_at - from));
}

std::vector<Screen*> Run::shown_screens() {
    std::vector<Screen*> out;
    for (Screen* s : game_->screens())
        if (s->shown) out.push_back(s);
    return out;
}

// Mostly on a button that is armed, sometimes anywhere at all; the mouse
// goes up at once or at a later moment.
bool Run::press_something() {
    auto screens = shown_screens();
    if (screens.empty()) return false;
    std::vector<std::pair<Screen*, Widget*>> armed, any;
    for (Screen* s : screens)
        for (const auto& w : s->widgets()) {
            any.emplace_back(s, w.get());
            if (w->on_press && w->enabled && w->visible) armed.emplace_back(s, w.get());
        }
    auto& from = (!armed.empty() && chance(85)) ? armed : any;
    if (from.empty()) return false;
    auto [s, w] = from[static_cast<std::size_t>(below(static_cast<int>(from.size())))];
    const std::string screen = s->name(), widget = w->name;
    if (!held_widget_.empty()) {
        release_held();
        // the release may have closed the window (it is freed at the next input)
        s = game_->find(screen);
        // The release can close the window, so the screen and widget are looked up again by name.
        // If either has gone, the step reports that nothing was pressed.
        if (!s || !s->shown || !(w = s->widget(widget))) return false;
    }
    // A click on a window in the background mostly brings it forward first,
    // as the desktop does; sometimes the press lands without it.
    if (game_->active() != s && chance(85)) {
        input("activate " + screen, [&, s = s] { game_->window_activated(*s); });
        s = game_->find(screen);
        // An activate was already logged, so the step counts as done even when the press can no
        // longer follow.
        if (broke || !s || !s->shown || !(w = s->widget(widget))) return true;
    }
    input("press " + screen + "." + widget, [&, s = s, w = w] { game_->press(*s, *w); });
    held_screen_ = screen;
    held_widget_ = widget;
    // In the other 30% of cases the button stays down until the next press or the release branch
    // of step.
    if (!broke && chance(70)) release_held();
    return true;
}

void Run::release_held() {
    // The held names are cleared first, so a hold on a window that has gone is dropped rather than
    // kept.
    const std::string screen = std::exchange(held_screen_, {}), widget = std::exchange(held_widget_, {});
    // A window that has gone takes no release.
    Screen* s = game_->find(screen);
    Widget* w = s && s->shown ? s->widget(widget) : nullptr;
    if (!w) return;
    input("release " + screen + "." + widget, [&] { game_->release(*s, *w); });
}

void Run::pick_menu() {
    Screen* m = game_->main_window();
    if (!m || !m->shown) return;
    std::vector<std::string> entries;
    for (const Menu& menu : m->menus())
        for (const MenuEntry& e : menu.entries)
            if (!e.separator() && e.name != "emenu" && e.name != "newgame") entries.push_back(e.name);
    if (entries.empty()) return;
    // The uniform pick excludes these two entries; they come back only at 2 in 100 for newgame,
    // and about 0.25% for emenu (98/100 × 1/400).
    std::string e = entries[static_cast<std::size_t>(below(static_cast<int>(entries.size())))];
    // New and Exit are rare: a run lasts a while.
    if (chance(2)) e = "newgame";
    else if (below(400) == 0) e = "emenu";
    input("menu " + e, [&] { game_->pick_menu(*m, e); });
}

void Run::answer() {
    // step calls this only when g.dialog() is non-null.
    const Dialog* d = game_->dialog();
    if (d->buttons == DialogButtons::YesNo) {
        const bool yes = chance(50);
        input(yes ? "answer yes" : "answer no",
              [&] { game_->answer(yes ? DialogAnswer::Yes : DialogAnswer::No); });
    } else {
        input("answer ok", [&] { game_->answer(DialogAnswer::Ok); });
    }
}

// Names as players type them: short, long, blank, odd characters; never a
// double quote or a line break, which a script cannot hold.
std::string Run::random_text() {
    static const char* const kTexts[] = {"", " ", "ANN", "Bob Smith", "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ",
                                         "a,b", "#1", "'", "\xc3\xa9t\xc3\xa9", "  lead", "trail  ", "O'Neil",
                                         "12345", "-1", "\\", ",,,"};
    // The other 30% of texts are up to 39 random printable ASCII characters (32 to 126), with a
    // double quote swapped for a single one.
    if (chance(70)) return kTexts[below(static_cast<int>(std::size(kTexts)))];
    std::string s;
    const int n = below(40);
    for (int i = 0; i < n; ++i) {
        char c = static_cast<char>(32 + below(95));
        if (c == '"') c = '\'';
        s += c;
    }
    return s;
}

void Run::type_text() {
    std::vector<std::pair<Screen*, Widget*>> boxes;
    for (Screen* s : shown_screens())
        for (const auto& w : s->widgets())
            if (w->kind == WidgetKind::TextBox) boxes.emplace_back(s, w.get());
    if (boxes.empty()) return;
    auto [s, w] = boxes[static_cast<std::size_t>(below(static_cast<int>(boxes.size())))];
    const std::string text = random_text();
    // as_value can quote this text, since random_text never yields a double quote or a line break.
    input("type " + s->name() + "." + w->name + " " + as_value(text),
          [&, s = s, w = w] { game_->type(*s, *w, text); });
}

bool Run::step(Figures& f, std::uint64_t tick_budget) {
    Game& g = *game_;
    const MachineState& m = g.state;
    ++f.events;

    // A player out of money starts a new game, sooner or later.
    const bool broke_player = !(m.credits > 0.10f) && m.bank < 1.0f && !(m.win > 0.15f) &&
                              !g.find("feature") && !cabinet(g).any_enabled(PlayBusy);
    // broke_since_ marks the first step found out of money and is cleared as soon as money is
    // back.
    if (!broke_player) broke_since_ = -1;
    else if (broke_since_ < 0) broke_since_ = clock_.now_ms();

    // A dialog is answered 85% of the time; otherwise it stays open while some other input is
    // tried.
    if (g.dialog() && chance(85)) {
        answer();
    } else if (broke_player && clock_.now_ms() - broke_since_ > 20'000 && g.main_window() &&
               g.main_window()->shown) {
        broke_since_ = -1;
        input("menu newgame", [&] { g.pick_menu(*g.main_window(), "newgame"); });
    } else {
        // The bands of r are: 35% wait, 39% press, 4% hammering, 4% release, 6% menu, 4% activate,
        // 2% close, 3% type, and 3% key.
        const int r = below(100);
        if (r < 35) {
            const int band = below(100);
            // Waits fall as 50% under 250 ms, 30% from 250 to 1999 ms, 15% from 2000 to 7999 ms,
            // and 5% from 8000 to 59999 ms.
            const std::int64_t ms = band < 50   ? below(250)
                                    : band < 80 ? 250 + below(1750)
                                    : band < 95 ? 2000 + below(6000)
                                                : 8000 + below(52000);
            wait(ms, tick_budget);
        } else if (r < 74) {
            if (!press_something()) wait(100, tick_budget);
        } else if (r < 78) {
            // a hammering player: presses a few milliseconds apart
            for (int n = 2 + below(4); n > 0 && !broke && !g.exited(); --n) {
                press_something();
                if (!broke && !g.exited()) wait(below(30), tick_budget);
            }
        } else if (r < 82) {
            if (!held_widget_.empty()) release_held();
            else wait(below(500), tick_budget);
        } else if (r < 88) {
            pick_menu();
        } else if (r < 92) {
            auto s = shown_screens();
            if (!s.empty()) {
                Screen* x = s[static_cast<std::size_t>(below(static_cast<int>(s.size())))];
                input("activate " + x->name(), [&] { g.window_activated(*x); });
            }
        } else if (r < 94) {
            auto s = shown_screens();
            // The main window stays among the close candidates only once in 200 tries.
            std::erase_if(s, [&](Screen* x) { return x == g.main_window() && below(200) != 0; });
            if (!s.empty()) {
                Screen* x = s[static_cast<std::size_t>(below(static_cast<int>(s.size())))];
                input("close " + x->name(), [&] { g.request_close(*x); });
            }
        } else if (r < 97) {
            type_text();
        } else {
            auto s = shown_screens();
            if (!s.empty()) {
                Screen* x = s[static_cast<std::size_t>(below(static_cast<int>(s.size())))];
                // The key is 13 for 60% of presses, and otherwise any code from 0 to 127.
                const int code = chance(60) ? 13 : below(128);
                input("key " + x->name() + " " + std::to_string(code), [&] { g.key(*x, code); });
            }
        }
    }
    // The exit check comes after the event checks of this step, and only when those held.
    if (!broke && g.exited()) broke = checker.at_exit(g);
    return !broke;
}

// Numeric fields are pinned as printed, and text fields are quoted. Cabinet pins are taken only
// while the program has not exited.
std::vector<Pin> end_state(Game& g) {
    std::vector<Pin> pins;
    for (const char* n : {"credits", "bank", "win", "money_in", "money_out", "cash_float", "main_fund",
                          "reserve_fund", "reel_pos[1]", "reel_pos[2]", "reel_pos[3]", "nudges"})
        pins.push_back({n, g.fields.at(n).get()});
    for (const char* n : {"award_name", "line_symbol[1]", "line_symbol[2]", "line_symbol[3]"})
        pins.push_back({n, g.fields.at(n).get(), true});
    pins.push_back({"exited", g.exited() ? "true" : "false"});
    // With no active window, an empty quoted name is pinned.
    pins.push_back({"active", g.active() ? g.active()->name() : "", true});
    pins.push_back({"feature.loaded", g.find("feature") ? "true" : "false"});
    if (!g.exited()) {
        Cabinet& c = cabinet(g);
        pins.push_back({"main.trail_position", std::to_string(c.trail_position)});
        pins.push_back({"main.displayline.text", c.displayline->text, true});
        pins.push_back({"main.start.enabled", c.start->enabled ? "true" : "false"});
    }
    return pins;
}

}  // namespace

Result run_soak(const Options& o) {
    Result res;
    Figures& f = res.figures;
    fs::create_directories(o.out);
    arm_last_words();
    // Each run takes two draws from this stream. The first, cut to 32 bits, is the draw seed its
    // script starts with; the second seeds the player's choices.
    std::mt19937_64 seeds(o.seed);
    // For example, the default 3 hours gives 10,800,000 ms over all runs.
    const std::int64_t budget_ms = static_cast<std::int64_t>(o.hours * 3600.0 * 1000.0);
    std::int64_t played_ms = 0;
    std::uint64_t ticks = 0;
    while (played_ms < budget_ms && (!o.max_ticks || ticks < o.max_ticks)) {
        // Each run draws from its own seed, which its script starts with.
        const auto draw_seed = static_cast<std::uint32_t>(seeds());
        Run run(draw_seed, seeds());
        ++f.runs;
        const std::string header_run = "run " + std::to_string(f.runs) + " of scorvix-soak --seed " +
                                       std::to_string(o.seed) + " (draws seeded " + std::to_string(draw_seed) + ")";
        // Every run of this seed shares this path, so a death overwrites any earlier file.
        const std::string dying = (o.out / ("soak-" + std::to_string(o.seed) + "-died.scn")).string();
        std::snprintf(g_dying_path, sizeof g_dying_path, "%s", dying.c_str());
        // Points at the run's log only while the run lives; it is cleared below before the Run is
        // destroyed.
        g_dying_log = &run.log();

        const std::int64_t start = run.now();
        while (!run.broke && !run.game().exited() && played_ms + (run.now() - start) < budget_ms &&
               (!o.max_ticks || ticks + run.ticks < o.max_ticks))
            run.step(f, o.max_ticks ? o.max_ticks - ticks : 0);
        played_ms += run.now() - start;
        ticks += run.ticks;
        f.boards += run.boards;
        if (run.game().exited()) ++f.exits;
        const Checker& c = run.checker;
        f.stakes += c.stakes;
        f.pay_steps += c.pay_steps;
        f.transfers += c.transfers;
        f.repeat_stakes += c.repeat_stakes;
        f.resets += c.resets;
        f.longest_unarmed_ms = std::max(f.longest_unarmed_ms, c.longest_unarmed_ms);
        g_dying_log = nullptr;

        // True when the outer loop ends after this run, whether by a break or by a spent budget.
        const bool last = run.broke || !(played_ms < budget_ms && (!o.max_ticks || ticks < o.max_ticks));
        if (run.broke) {
            res.broke = run.broke;
            res.script = o.out / ("soak-" + std::to_string(o.seed) + "-run" + std::to_string(f.runs) + ".scn");
            std::ofstream(res.script) << failure_script(
                {header_run, "what broke: " + run.broke->what, "replay: scorvix-script " + res.script.filename().string()},
                run.log(), *run.broke);
        }
        // Only the final run is recorded, and only when it held.
        if (last && o.record && !run.broke)
            std::ofstream(*o.record) << pinned_script({header_run, "replays to the state the soak ended in"},
                                                      run.log(), end_state(run.game()));
        if (run.broke) break;
    }
    // Virtual hours are the played milliseconds divided by 3,600,000.
    f.virtual_hours = static_cast<double>(played_ms) / 3'600'000.0;
    f.ticks = ticks;
    return res;
}

}  // namespace scorvix::soak
