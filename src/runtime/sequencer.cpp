#include "runtime/sequencer.h"

#include <algorithm>

namespace scorvix {

void Timer::enable() {
    if (enabled) return;  // an enabled timer keeps its countdown
    enabled = true;
    ++generation;
    if (seq) seq->schedule(*this);
}

void Timer::disable() {
    enabled = false;
    ++generation;
}

void Timer::set_enabled(bool on) { on ? enable() : disable(); }

void Timer::set_interval(int ms) {
    interval = std::clamp(ms, 0, 65535);
    ++generation;
    if (seq) seq->schedule(*this);
}

void Sequencer::attach(Timer& t) {
    t.seq = this;
    timers_.push_back(&t);
    if (t.enabled) schedule(t);
}

void Sequencer::detach(Timer& t) {
    found_valid_ = false;
    std::erase(timers_, &t);
    if (t.listed) std::erase(live_, &t);
    t.listed = false;
    ++detaches_;
    t.seq = nullptr;
}

void Sequencer::schedule(Timer& t) {
    t.due = clock_.now_ms() + t.interval;
    t.order = ++order_;
    found_valid_ = false;
    if (!t.listed) {
        t.listed = true;
        live_.push_back(&t);
    }
}

// The running timer whose tick is the earliest due, ties going to the one
// scheduled first; one pass, as this runs for every tick delivered.
//
// Every way a timer starts running goes through schedule() (enable and
// set_interval, or attach for one enabled at design time), so a running
// timer is always listed; one that has stopped leaves the list here. The
// pick is the least (due, order), which does not depend on the list's order.
Timer* Sequencer::earliest() const {
    if (found_valid_ && (!found_ || found_->running())) return found_;
    Timer* pick = nullptr;
    for (std::size_t i = 0; i < live_.size();) {
        Timer* t = live_[i];
        if (!t->running()) {
            t->listed = false;
            live_[i] = live_.back();
            live_.pop_back();
            continue;
        }
        if (!pick || t->due < pick->due || (t->due == pick->due && t->order < pick->order)) pick = t;
        ++i;
    }
    found_ = pick;
    found_valid_ = true;
    return pick;
}

std::int64_t Sequencer::next_due() const {
    const Timer* t = earliest();
    return t ? t->due : never;
}

bool Sequencer::deliver_one() {
    if (busy_) return false;
    Timer* pick = earliest();
    if (!pick || pick->due > clock_.now_ms()) return false;
    deliver(*pick);
    return true;
}

void Sequencer::deliver(Timer& t) {
    found_valid_ = false;
    const std::uint64_t gen = t.generation;
    const std::int64_t was_due = t.due;
    const std::uint64_t detaches = detaches_;
    busy_ = true;
    clock_.step_starts(was_due);
    t.handler();
    clock_.step_ends();
    busy_ = false;
    // The handler may have unloaded the timer's screen; only a timer still
    // attached is rescheduled.
    if (detaches_ != detaches && std::find(timers_.begin(), timers_.end(), &t) == timers_.end()) return;
    if (t.generation == gen && t.running()) {
        // Keep the cadence; after an overrun the next tick comes one full
        // interval after this delivery, never as a burst.
        const std::int64_t after = clock_.now_ms();
        t.due = was_due + t.interval > after ? was_due + t.interval : after + t.interval;
        t.order = ++order_;
    }
    found_valid_ = false;
}

void Sequencer::run_virtual(VirtualClock& vc, std::int64_t until, const std::function<bool()>& after_tick) {
    if (busy_) return;
    for (;;) {
        Timer* pick = earliest();
        if (!pick || pick->due > std::max(until, vc.now_ms())) break;
        if (pick->due > vc.now_ms()) vc.set_now(pick->due);
        deliver(*pick);
        if (after_tick && !after_tick()) break;
    }
    if (until > vc.now_ms()) vc.set_now(until);
}

void Sequencer::pause(int seconds) {
    if (seconds <= 0) return;
    const std::int64_t tod = clock_.time_of_day_ms();
    const std::int64_t target = (tod / 1000 + seconds) * 1000;
    clock_.block_ms(target - tod);  // at most `seconds` even across midnight
}

}  // namespace scorvix
