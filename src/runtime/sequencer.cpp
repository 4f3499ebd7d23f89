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
    std::erase(timers_, &t);
    t.seq = nullptr;
}

void Sequencer::schedule(Timer& t) {
    t.due = clock_.now_ms() + t.interval;
    t.order = ++order_;
}

std::int64_t Sequencer::next_due() const {
    std::int64_t best = never;
    for (const Timer* t : timers_)
        if (t->running() && t->due < best) best = t->due;
    return best;
}

bool Sequencer::deliver_one() {
    if (busy_) return false;
    const std::int64_t now = clock_.now_ms();
    Timer* pick = nullptr;
    for (Timer* t : timers_) {
        if (!t->running() || t->due > now) continue;
        if (!pick || t->due < pick->due || (t->due == pick->due && t->order < pick->order)) pick = t;
    }
    if (!pick) return false;
    const std::uint64_t gen = pick->generation;
    const std::int64_t was_due = pick->due;
    busy_ = true;
    pick->handler();
    busy_ = false;
    // The handler may have unloaded the timer's screen; only a timer still
    // attached is rescheduled.
    if (std::find(timers_.begin(), timers_.end(), pick) == timers_.end()) return true;
    if (pick->generation == gen && pick->running()) {
        // Keep the cadence; after an overrun the next tick comes one full
        // interval after this delivery, never as a burst.
        const std::int64_t after = clock_.now_ms();
        pick->due = was_due + pick->interval > after ? was_due + pick->interval : after + pick->interval;
        pick->order = ++order_;
    }
    return true;
}

void Sequencer::deliver_due() {
    while (deliver_one()) {
    }
}

void Sequencer::run_virtual(VirtualClock& vc, std::int64_t until) {
    for (;;) {
        std::int64_t d = next_due();
        if (d > until) break;
        if (d > vc.now_ms()) vc.set_now(d);
        deliver_one();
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
