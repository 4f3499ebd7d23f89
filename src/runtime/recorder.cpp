#include "runtime/recorder.h"

#include <algorithm>

#include "runtime/game.h"

namespace scorvix {

namespace {

// The driver starts on its virtual clock at 12:00:00.000 and shows the
// cabinet after the splash's 700 ms. The recording's time 0 falls in the
// second after that, at the same millisecond of the second as the game's
// time of day, so that the short pauses of the award steps (which wait for
// the next whole seconds of the time of day) last as long in the replay.
std::int64_t first_virtual_ms(std::int64_t time_of_day_ms) { return 1000 + time_of_day_ms % 1000; }

// A text the script cannot hold (a double quote ends a quoted value).
bool writable_text(const std::string& v) { return v.find('"') == std::string::npos && v.find('\n') == std::string::npos; }

}  // namespace

std::string script_value(const std::string& v, bool text) { return text ? "\"" + v + "\"" : v; }

GameRecorder::GameRecorder(Game& g) : g_(g) { g_.recorder = this; }

GameRecorder::~GameRecorder() {
    if (g_.recorder == this) g_.recorder = nullptr;
}

std::int64_t GameRecorder::now() const { return g_.seq.clock().now_ms(); }

void GameRecorder::flush_draws() {
    if (draws_.empty()) return;
    std::string line = "draw";
    for (int d : draws_) line += " " + std::to_string(d);
    lines_.push_back(std::move(line));
    draws_.clear();
}

// The draws made since the last line are queued before the wait: the ticks
// on the way make the first of them, the input that follows the rest.
void GameRecorder::wait_until(std::int64_t at_ms) {
    flush_draws();
    const std::int64_t at = virtual0_ + (at_ms - start_ms_);
    if (at > written_ms_) lines_.push_back("wait " + std::to_string(at - written_ms_));
    written_ms_ = std::max(written_ms_, at);
}

void GameRecorder::drew(int value) {
    if (recording_) draws_.push_back(value);
}

void GameRecorder::input(const std::string& line, std::int64_t at_ms) {
    if (!recording_) return;
    wait_until(at_ms);
    lines_.push_back(line);
    // a pause in the input's handler moved both clocks on
    written_ms_ = std::max(written_ms_, virtual0_ + (now() - start_ms_));
}

std::string GameRecorder::start() {
    Screen* main = g_.main_window();
    if (!main || !main->shown || g_.exited()) return "The game is not on screen yet.";
    if (g_.input_blocked()) return "Answer the open message first.";
    if (recording_) return "A game is being recorded already.";
    // The state written is the state the replay reaches: every tick due by
    // now has run, and none runs until the new game is in.
    g_.deliver_due_ticks();
    const std::int64_t at = g_.input_moment();
    g_.seq.clock().step_starts(at);
    struct Step {
        Clock& c;
        ~Step() { c.step_ends(); }
    } step{g_.seq.clock()};

    MachineState& m = g_.state;
    const float credits = m.credits, bank = m.bank;
    m.credits = 0.0f;  // so that "New" asks nothing
    m.bank = 0.0f;
    lines_.clear();
    draws_.clear();
    start_ms_ = at;
    virtual0_ = first_virtual_ms(g_.seq.clock().time_of_day_ms());
    written_ms_ = virtual0_;
    header();

    recording_ = true;
    g_.pick_menu(*main, "newgame");  // recorded as the player's own pick
    if (m.credits != 10.0f || g_.main_window() != main) {
        recording_ = false;
        if (m.credits == 0.0f && m.bank == 0.0f) {
            m.credits = credits;
            m.bank = bank;
        }
        lines_.clear();
        draws_.clear();
        return "A new game cannot start now.";
    }
    pin_timers(*main);
    return {};
}

// The state of this machine, set on a driver that has just started.
void GameRecorder::header() {
    auto& l = lines_;
    l.push_back("# A game recorded on the Scorvix desktop; replay it with scorvix-script.");
    l.push_back("# The machine as it stood: accounts, options, reels, high scores and the");
    l.push_back("# cabinet's own counters, then the new game the recording began with.");
    l.push_back("wait " + std::to_string(virtual0_));
    for (const auto& [name, f] : g_.fields) {
        if (!f.set) continue;
        const std::string v = f.get();
        if (!f.is_text || writable_text(v)) l.push_back("set " + name + " " + script_value(v, f.is_text));
    }
    Screen& main = *g_.main_window();
    for (const auto& [name, f] : main.vars()) {
        if (!f.set) continue;
        const std::string v = f.get();
        if (!f.is_text || writable_text(v))
            l.push_back("set " + main.name() + "." + name + " " + script_value(v, f.is_text));
    }
    for (const auto& t : main.timers())
        l.push_back("set " + main.name() + "." + t->name + ".interval " + std::to_string(t->interval));
}

// Every running timer of the cabinet starts its count afresh, here and in
// the replay, so that both tick in step from the first moment.
void GameRecorder::pin_timers(Screen& main) {
    flush_draws();
    lines_.push_back("# every running timer counts afresh from here");
    for (const auto& t : main.timers()) {
        if (!t->enabled) continue;
        t->disable();
        t->enable();
        lines_.push_back("set " + main.name() + "." + t->name + ".enabled false");
        lines_.push_back("set " + main.name() + "." + t->name + ".enabled true");
    }
}

void GameRecorder::expectations(std::vector<std::string>& out) const {
    out.push_back("# the state the game had when the recording stopped");
    for (const auto& [name, f] : g_.fields) {
        const std::string v = f.get();
        if (!f.is_text || writable_text(v)) out.push_back("expect " + name + " " + script_value(v, f.is_text));
    }
    for (Screen* s : g_.screens()) {
        out.push_back("expect " + s->name() + ".shown " + (s->shown ? "true" : "false"));
        for (const auto& [name, f] : s->vars()) {
            const std::string v = f.get();
            if (!f.is_text || writable_text(v))
                out.push_back("expect " + s->name() + "." + name + " " + script_value(v, f.is_text));
        }
    }
    out.push_back(std::string("expect exited ") + (g_.exited() ? "true" : "false"));
}

std::string GameRecorder::stop() {
    if (!recording_) return {};
    g_.deliver_due_ticks();  // every tick due by now, as the replay's last wait does
    wait_until(g_.input_moment());
    recording_ = false;
    std::vector<std::string> all = lines_;
    expectations(all);
    std::string text;
    for (const auto& l : all) text += l + "\n";
    return text;
}

}  // namespace scorvix
