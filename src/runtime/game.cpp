/*
 * Owns the loaded screens and routes inputs and timer ticks to them. Screens are made from the
 * catalogue on load and kept by name and in load order; on unload they move to unloaded_, and
 * collect destroys them only once the sequencer is idle, so a screen whose handler is still
 * running survives until it returns. Each input method calls begin_input to deliver due ticks and
 * fix the moment the clock reports, holds an InputStep that ends the step on return, checks that
 * the input applies, runs the handler and passes the input's line to the recorder if one is
 * attached. Only one screen is active at a time, and activation falls back to the main window when
 * the active screen hides or unloads.
 */
#include "runtime/game.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/recorder.h"


namespace scorvix {

Game::Game(Ports p, std::filesystem::path dir, const Catalogue& cat)
    : seq(p.clock), ports(p), data_dir(std::move(dir)), catalogue_(cat),
      virtual_clock_(dynamic_cast<VirtualClock*>(&p.clock)) {
    bind_machine_state(fields, state);
}

Game::~Game() {
    // screens detach their timers as they go
    unloaded_.clear();
    active_ = nullptr;
    main_ = nullptr;
    for (auto it = load_order_.rbegin(); it != load_order_.rend(); ++it) screens_.erase(*it);
}

void Game::start_up() {
    const ScreenMaker* first = first_screen(catalogue_);
    if (!first) throw std::logic_error("the catalogue names no screen to open the program with");
    Screen& splash = load(first->name);
    // The splash is shown only if loading did not set start_failed.
    if (!start_failed) show(splash);
}

Screen* Game::find(std::string_view name) {
    auto it = screens_.find(name);
    return it == screens_.end() ? nullptr : it->second.get();
}

Screen& Game::load(std::string_view name) {
    // Loading an already loaded screen returns it and does not run on_load again.
    if (Screen* s = find(name)) return *s;
    // Register the screen before its load step runs, so that the load step
    // can already be found by name (the splash loads the cabinet from its own).
    const ScreenMaker* maker = find_maker(catalogue_, name);
    if (!maker || !maker->make) throw std::logic_error("no screen named " + std::string(name));
    // The map slot and load_order_ entry exist before make runs, but find(name) gives null until
    // make returns; from on_load onwards it gives the screen.
    auto& slot = screens_[std::string(name)];
    load_order_.push_back(std::string(name));
    slot = maker->make(*this);
    Screen& s = *slot;
    // Each loaded main-window screen replaces main_, so the last one loaded wins.
    if (s.main_window) main_ = &s;
    s.on_load();
    return s;
}

void Game::show(Screen& s) {
    s.shown = true;
    activate(s);
}

void Game::hide(Screen& s) {
    s.shown = false;
    if (active_ == &s) {
        active_ = nullptr;
        // Falls back to main only if main is shown and is not the screen being hidden; otherwise
        // nothing stays active.
        if (main_ && main_ != &s && main_->shown) activate(*main_);
    }
}

void Game::unload(Screen& s) {
    auto it = screens_.find(s.name());
    if (it == screens_.end()) return;
    // Timers are detached first so no tick reaches the departing screen.
    for (auto& t : s.timers()) seq.detach(*t);
    s.shown = false;
    std::unique_ptr<Screen> gone = std::move(it->second);
    screens_.erase(it);
    std::erase(load_order_, gone->name());
    if (main_ == gone.get()) main_ = nullptr;
    bool was_active = active_ == gone.get();
    if (was_active) active_ = nullptr;
    unloaded_.push_back(std::move(gone));  // destroyed once the running handler is done
    // Checked after main_ may have been cleared, so unloading the main screen itself leaves
    // nothing active.
    if (was_active && main_ && main_->shown) activate(*main_);
}

void Game::activate(Screen& s) {
    if (active_ == &s || exited_) return;
    Screen* before = active_;
    // active_ changes before deactivated() runs, so that handler already sees the new screen as
    // active.
    active_ = &s;
    if (before) {
        before->deactivated();
        // The identity check skips the unload if deactivated() already unloaded or replaced that
        // screen.
        if (before->closes_on_deactivate && find(before->name()) == before) unload(*before);
    }
    // If deactivated() or the unload moved activation elsewhere, s.activated() is not called.
    if (active_ == &s) s.activated();
}

std::vector<Screen*> Game::screens() const {
    std::vector<Screen*> out;
    // Assumes every name in load_order_ is a key of screens_, which load and unload keep true.
    for (const auto& n : load_order_) out.push_back(screens_.find(n)->second.get());
    return out;
}

std::vector<std::string> Game::screen_names() const {
    std::vector<std::string> out;
    // Lists every catalogue entry, including ones not loaded and ones this build cannot make.
    for (const auto& m : catalogue_) out.push_back(m.name);
    return out;
}

void Game::cue(std::string_view file) {
    if (state.sound) ports.cues.play(std::string(file));
}

int Game::draw(int n) {
    // An n below 1 returns 1 without using the random source or the recorder; otherwise the draw
    // is clamped, so a source giving 9 for n = 6 yields 6.
    if (n < 1) return 1;
    int v = std::clamp(ports.random.draw(n), 1, n);
    if (recorder) recorder->drew(v);
    return v;
}

void Game::message(Dialog d) { dialogs_.push_back(std::move(d)); }

void Game::end_program() {
    exited_ = true;
    // Only timers of loaded screens are disabled; afterwards activate does nothing and advance_to
    // only moves the clock.
    for (Screen* s : screens())
        for (auto& t : s->timers()) t->enabled = false;
}

void Game::collect() {
    if (!seq.busy()) unloaded_.clear();
}

std::int64_t Game::input_moment() const {
    const std::int64_t now = ports.clock.now_ms();
    const std::int64_t next = seq.next_due();
    // Example: with now at 1000 and a tick due at 990 the input happens at 989, just before that
    // tick; with the next tick due at 1005 it happens at 1000.
    return next != Sequencer::never && next <= now ? next - 1 : now;
}

// An input runs at one moment: on the desktop's real clock, after every
// tick due by its time (as on a virtual clock, and so in a recorded game's
// replay), and its handler reads that moment from the clock.
std::int64_t Game::begin_input() {
    collect();
    // On a real clock, and only when no handler is running, every tick already due is delivered
    // before the input.
    if (!virtual_clock_ && !seq.busy())
        while (!exited_ && seq.deliver_one()) {
        }
    collect();
    const std::int64_t at = input_moment();
    seq.clock().step_starts(at);
    return at;
}

namespace {
struct InputStep {
    Clock& clock;
    // Ends the clock step on every return path, including inputs refused before their handler
    // runs.
    ~InputStep() { clock.step_ends(); }
};
}  // namespace

// Each input is taken down, when a game is recorded, in the driver's words
// with the time it came at (a pause in its handler moves the clock on).
void Game::note(std::int64_t at, const std::string& line) {
    if (recorder) recorder->input(line, at);
}

bool Game::press(Screen& s, Widget& w) {
    const std::int64_t at = begin_input();
    InputStep step{seq.clock()};
    // A refused input is neither run nor recorded.
    if (input_blocked() || !s.shown || !w.visible || !w.enabled || !w.on_press) return false;
    w.on_press();
    note(at, "press " + s.name() + "." + w.name);
    return true;
}

bool Game::release(Screen& s, Widget& w) {
    const std::int64_t at = begin_input();
    InputStep step{seq.clock()};
    if (input_blocked() || !s.shown || !w.visible || !w.enabled || !w.on_release) return false;
    w.on_release();
    note(at, "release " + s.name() + "." + w.name);
    return true;
}

bool Game::pick_menu(Screen& s, std::string_view entry) {
    const std::int64_t at = begin_input();
    InputStep step{seq.clock()};
    if (input_blocked()) return false;
    MenuEntry* e = s.menu_entry(entry);
    if (!e || !e->on_pick) return false;
    const std::string line = "menu " + e->name;
    // The line and the shown flag are taken before on_pick runs, since the handler may unload the
    // screen and its entries; only picks on a screen that was shown are recorded.
    const bool shown = s.shown;
    e->on_pick();
    if (shown) note(at, line);
    return true;
}

void Game::window_activated(Screen& s) {
    const std::int64_t at = begin_input();
    InputStep step{seq.clock()};
    if (exited_) return;
    // Recorded only when the screen was shown and activation actually changes.
    const bool change = s.shown && active_ != &s;
    const std::string line = "activate " + s.name();
    activate(s);
    if (change) note(at, line);
}

void Game::request_close(Screen& s) {
    const std::int64_t at = begin_input();
    InputStep step{seq.clock()};
    if (input_blocked()) return;
    const bool shown = s.shown;
    const std::string line = "close " + s.name();
    s.close_requested();
    if (shown) note(at, line);
}

void Game::key(Screen& s, int code) {
    const std::int64_t at = begin_input();
    InputStep step{seq.clock()};
    if (input_blocked()) return;
    const bool shown = s.shown;
    const std::string line = "key " + s.name() + " " + std::to_string(code);
    s.key_pressed(code);
    if (shown) note(at, line);
}

void Game::answer(DialogAnswer a) {
    const std::int64_t at = begin_input();
    InputStep step{seq.clock()};
    if (dialogs_.empty()) return;
    Dialog d = std::move(dialogs_.front());
    // The dialog leaves the queue before its handler runs, so the handler can queue another; any
    // answer other than Yes or No is recorded as "ok".
    dialogs_.erase(dialogs_.begin());
    if (d.on_answer) d.on_answer(a);
    note(at, std::string("answer ") + (a == DialogAnswer::Yes ? "yes" : a == DialogAnswer::No ? "no" : "ok"));
}

bool Game::type(Screen& s, Widget& w, std::string_view text) {
    const std::int64_t at = begin_input();
    InputStep step{seq.clock()};
    // Only a visible, enabled TextBox on a shown screen takes typed text.
    if (input_blocked() || !s.shown || w.kind != WidgetKind::TextBox || !w.visible || !w.enabled) return false;
    w.set_text(text);
    note(at, "type " + s.name() + "." + w.name + " " + script_value(std::string(text), true));
    return true;
}

void Game::advance_to(std::int64_t until, const std::function<bool()>& after_tick) {
    if (!virtual_clock_) throw std::logic_error("advance_to needs a virtual clock");
    collect();
    if (exited_) {
        // After the program has ended the clock just jumps to until, and never moves backwards.
        if (until > virtual_clock_->now_ms()) virtual_clock_->set_now(until);
        return;
    }
    seq.run_virtual(*virtual_clock_, until, [&] {
        collect();
        // After each tick, screens that are no longer needed are freed and the run stops once the
        // program ends or after_tick returns false.
        return !exited_ && (!after_tick || after_tick());
    });
    collect();
}

void Game::deliver_due_ticks() {
    collect();
    if (exited_) return;
    // Unlike begin_input, this delivers due ticks on any clock and whether or not a handler is
    // running.
    while (!exited_ && seq.deliver_one()) {
    }
    collect();
}

}  // namespace scorvix
