// Game owns everything for one run: the machine state, the sequencer, the
// screens and the ports. Front ends feed input in and render the screens.
#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/catalogue.h"
#include "runtime/fields.h"
#include "runtime/machine_state.h"
#include "runtime/ports.h"
#include "runtime/screen.h"
#include "runtime/sequencer.h"

namespace scorvix {

class GameRecorder;

struct Ports {
    Clock& clock;
    Random& random;
    CuePlayer& cues;
    Browser& browser;
    SystemInfo& sysinfo;
};

class Game {
public:
    Game(Ports ports, std::filesystem::path data_dir, const Catalogue& catalogue);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    MachineState state;
    Sequencer seq;
    Ports ports;
    const std::filesystem::path data_dir;
    FieldTable fields;  // the machine state by name
    // Where the Help menu's entries lead; the front end sets them.
    std::string help_address = "help/scorvix/help.htm";
    std::string home_address = "https://www.marrowquill.example/";
    // The shipped game.dat and hscore.dat, named in the message of a start-up
    // that finds one missing or broken; empty when the front end has none.
    std::filesystem::path defaults_dir;
    bool start_failed = false;  // a data file could not be read
    // Takes down every input and draw while a game is recorded (recorder.h).
    GameRecorder* recorder = nullptr;

    // The program's entry: the splash loads, which loads the cabinet.
    void start_up();

    // Screens. Loading a screen that is loaded returns it; otherwise it is
    // made from the catalogue with its design-time values.
    Screen* find(std::string_view name);
    Screen& load(std::string_view name);
    // The main window (the one beneath every other), null until loaded.
    Screen* main_window() const { return main_; }
    void show(Screen& s);
    void hide(Screen& s);
    void unload(Screen& s);
    void activate(Screen& s);
    Screen* active() const { return active_; }
    // Loaded screens in the order they were loaded.
    std::vector<Screen*> screens() const;
    // Every screen name the catalogue can load.
    std::vector<std::string> screen_names() const;
    bool knows(std::string_view name) const { return find_maker(catalogue_, name) != nullptr; }
    bool can_load(std::string_view name) const {
        const ScreenMaker* m = find_maker(catalogue_, name);
        return m && m->make;
    }

    // What handlers use.
    void cue(std::string_view file);
    int draw(int n);
    void pause(int seconds) { seq.pause(seconds); }
    void message(Dialog d);
    void end_program();

    // Input from a front end. Each is one step of the user-interface loop.
    bool press(Screen& s, Widget& w);
    bool release(Screen& s, Widget& w);
    bool pick_menu(Screen& s, std::string_view entry);
    void window_activated(Screen& s);
    void request_close(Screen& s);
    void key(Screen& s, int code);
    void answer(DialogAnswer a);
    // The player types into a text box: it now holds `text`.
    bool type(Screen& s, Widget& w, std::string_view text);

    // Time on the desktop's real clock: every tick due by now, in order.
    void deliver_due_ticks();
    // The moment an input (or a recording's start or end) takes on a real
    // clock once every tick due by now has run: now, or just before the
    // next tick when that has fallen due meanwhile.
    std::int64_t input_moment() const;
    // Time on a virtual clock, one way for every caller (the driver, the
    // tests, the benchmarks): the clock moves on to `until`, every tick due
    // on the way is delivered at its own due time, screens unloaded meanwhile
    // are collected, and nothing ticks once the program has ended.
    // `after_tick`, when given, runs after each tick; false stops the ticks.
    void advance_to(std::int64_t until, const std::function<bool()>& after_tick = {});

    const Dialog* dialog() const { return dialogs_.empty() ? nullptr : &dialogs_.front(); }
    bool exited() const { return exited_; }
    bool input_blocked() const { return exited_ || !dialogs_.empty() || seq.busy(); }

private:
    void collect();
    std::int64_t begin_input();
    void note(std::int64_t at, const std::string& line);

    std::map<std::string, std::unique_ptr<Screen>, std::less<>> screens_;
    std::vector<std::string> load_order_;
    std::vector<std::unique_ptr<Screen>> unloaded_;
    const Catalogue& catalogue_;
    VirtualClock* virtual_clock_ = nullptr;  // null on the desktop's real clock
    Screen* main_ = nullptr;
    Screen* active_ = nullptr;
    std::vector<Dialog> dialogs_;
    bool exited_ = false;
};

}  // namespace scorvix
