// Named interval timers and the engine that delivers their ticks one at a
// time, in the order they fell due, never re-entering a handler.
#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace scorvix {

class Sequencer;

struct Timer {
    std::string name;
    int interval = 0;  // ms, 0..65535; 0 never ticks
    bool enabled = false;
    std::function<void()> handler;
    // The groups the timer belongs to, a bitmask a screen's layout sets
    // where it declares the timer; the screen's rules ask "is any timer of
    // this group switched on" instead of listing names.
    unsigned groups = 0;

    Timer& in(unsigned g) {
        groups |= g;
        return *this;
    }
    void enable();
    void disable();
    void set_enabled(bool on);
    void set_interval(int ms);
    bool running() const { return enabled && interval > 0; }

    // scheduling, kept by the sequencer
    Sequencer* seq = nullptr;
    std::int64_t due = 0;
    std::uint64_t order = 0;
    std::uint64_t generation = 0;  // bumped by every enable / set_interval
    bool listed = false;           // in the sequencer's list of timers that may be running
};

// Where the time comes from: the virtual clock of tests and the driver, or
// the desktop's monotonic clock.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t now_ms() = 0;          // monotonic
    virtual std::int64_t time_of_day_ms() = 0;  // 0 .. 86 399 999
    // Blocks for ms: no tick and no input is delivered meanwhile.
    virtual void block_ms(std::int64_t ms) = 0;
    // A step of the machine (a tick, or an input) runs at `at_ms` between
    // these two calls. A virtual clock already stands at that time; a real
    // one, which reaches a tick a little late, reads the step's own time
    // meanwhile, so that what the handler schedules keeps the machine's
    // timing (and a recorded game replays on a virtual clock exactly as it
    // was played). Steps may nest: the outermost one sets the time.
    virtual void step_starts(std::int64_t /*at_ms*/) {}
    virtual void step_ends() {}
};

class VirtualClock : public Clock {
public:
    explicit VirtualClock(std::int64_t start_time_of_day_ms = 12 * 3600 * 1000) : tod0_(start_time_of_day_ms) {}
    std::int64_t now_ms() override { return now_; }
    std::int64_t time_of_day_ms() override { return (tod0_ + now_) % 86400000; }
    void block_ms(std::int64_t ms) override { now_ += ms; }
    void set_now(std::int64_t t) { now_ = t; }

private:
    std::int64_t tod0_;
    std::int64_t now_ = 0;
};

class Sequencer {
public:
    static constexpr std::int64_t never = std::numeric_limits<std::int64_t>::max();

    explicit Sequencer(Clock& clock) : clock_(clock) {}

    Clock& clock() { return clock_; }
    void attach(Timer& t);
    void detach(Timer& t);

    // The earliest due time of any running timer, or `never`.
    std::int64_t next_due() const;
    // Delivers the earliest tick due at or before now; false when none is.
    bool deliver_one();
    // Virtual time: advances the clock to `until`, delivering every tick due
    // on the way at its own due time, and those that fell due while a pause
    // carried the clock past `until`. `after_tick` runs after each delivery;
    // when it returns false no further tick is delivered (the clock still
    // reaches `until`).
    void run_virtual(VirtualClock& vc, std::int64_t until, const std::function<bool()>& after_tick = {});

    bool busy() const { return busy_; }

    // The blocking wait of the award sequences: until the whole-second count
    // of the time of day has grown by `seconds`.
    void pause(int seconds);

private:
    friend struct Timer;
    void schedule(Timer& t);
    Timer* earliest() const;
    void deliver(Timer& t);

    Clock& clock_;
    std::vector<Timer*> timers_;
    // The timers scheduled since they last stopped running: the search for
    // the next tick looks only at these (a handful) and drops those found
    // stopped, instead of walking every timer of every screen each tick.
    mutable std::vector<Timer*> live_;
    // The last search's answer, kept until a timer is scheduled, delivered or
    // detached (a timer stopped meanwhile is seen by running()): the step
    // after a tick asks for the next due time, then for the timer itself.
    mutable Timer* found_ = nullptr;
    mutable bool found_valid_ = false;
    std::uint64_t order_ = 0;
    std::uint64_t detaches_ = 0;  // lets a delivery skip the search for a detached timer
    bool busy_ = false;
};

}  // namespace scorvix
