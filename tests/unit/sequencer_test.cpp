/*
 * Checks Sequencer timing on a VirtualClock, so no real time passes: run_virtual moves the clock
 * to an absolute millisecond and calls each attached timer's handler as it falls due.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/sequencer.h"

using namespace scorvix;

namespace {

struct Fixture {
    VirtualClock clock;
    // clock is declared before seq, so it is built first and is ready when seq is constructed from
    // it.
    Sequencer seq{clock};
    std::string log;
    Timer make(const char* name, int interval, bool enabled = false) {
        Timer t;
        t.name = name;
        t.interval = interval;
        t.enabled = enabled;
        return t;
    }
    // until is an absolute time on the clock, not a span: run(149) followed by run(150) advances
    // one millisecond.
    void run(std::int64_t until) { seq.run_virtual(clock, until); }
};

}  // namespace

TEST(Sequencer, FirstTickOneIntervalAfterEnable) {
    Fixture f;
    Timer a = f.make("a", 50);
    int ticks = 0;
    a.handler = [&] { ++ticks; };
    f.seq.attach(a);
    f.run(100);
    EXPECT_EQ(ticks, 0);
    a.enable();
    f.run(149);
    EXPECT_EQ(ticks, 0);
    f.run(150);
    EXPECT_EQ(ticks, 1);
    a.enable();  // already on: its countdown goes on
    f.run(200);
    EXPECT_EQ(ticks, 2);
}

TEST(Sequencer, ReEnabledInsideOwnHandlerTicksOneIntervalLater) {
    Fixture f;
    Timer a = f.make("a", 30, true);
    std::vector<std::int64_t> at;
    // Disabling and then enabling inside the handler re-arms the timer from the tick time, so
    // ticks land at 30, 60 and 90, and 120 is past 95.
    a.handler = [&] {
        at.push_back(f.clock.now_ms());
        a.disable();
        a.enable();
    };
    f.seq.attach(a);
    f.run(95);
    EXPECT_EQ(at, (std::vector<std::int64_t>{30, 60, 90}));
}

TEST(Sequencer, IntervalZeroNeverTicks) {
    Fixture f;
    Timer a = f.make("a", 0, true);
    bool ticked = false;
    a.handler = [&] { ticked = true; };
    f.seq.attach(a);
    f.run(100000);
    EXPECT_FALSE(ticked);
    EXPECT_EQ(f.seq.next_due(), Sequencer::never);
}

TEST(Sequencer, DueTicksInTheOrderTheyFellDue) {
    Fixture f;
    Timer a = f.make("a", 30, true), b = f.make("b", 20, true), c = f.make("c", 45, true);
    a.handler = [&] { f.log += 'a'; };
    b.handler = [&] { f.log += 'b'; };
    c.handler = [&] { f.log += 'c'; };
    f.seq.attach(a);
    f.seq.attach(b);
    f.seq.attach(c);
    // b falls due at 20, a at 30, b again at 40 and c at 45, so delivery follows due time rather
    // than attach order.
    f.run(50);
    EXPECT_EQ(f.log, "babc");
}

TEST(Sequencer, OverrunGivesOneTickNotABurst) {
    Fixture f;
    Timer slow = f.make("slow", 10, true), fast = f.make("fast", 10, true);
    int fast_ticks = 0;
    slow.handler = [&] {
        f.clock.block_ms(55);  // the handler takes five and a half intervals
        slow.disable();
    };
    fast.handler = [&] { ++fast_ticks; };
    f.seq.attach(slow);
    f.seq.attach(fast);
    f.run(10);   // slow runs 10 -> 65; fast's 10 tick follows at once
    EXPECT_EQ(fast_ticks, 1);
    f.run(74);   // next one interval after that delivery, at 75
    EXPECT_EQ(fast_ticks, 1);
    f.run(75);
    EXPECT_EQ(fast_ticks, 2);
}

TEST(Sequencer, SetIntervalRestartsTheCountdown) {
    Fixture f;
    Timer a = f.make("a", 100, true);
    std::vector<std::int64_t> at;
    a.handler = [&] { at.push_back(f.clock.now_ms()); };
    f.seq.attach(a);
    f.run(50);
    // The new interval of 30 counts from 50, so the tick due at 100 is replaced by ticks at 80 and
    // 110.
    a.set_interval(30);
    f.run(120);
    EXPECT_EQ(at, (std::vector<std::int64_t>{80, 110}));
}

TEST(Sequencer, PauseWaitsToTheWholeSecond) {
    struct Case { std::int64_t tod; int seconds; std::int64_t waited; };
    for (Case c : {Case{43200000, 1, 1000}, Case{43200400, 1, 600}, Case{43200999, 2, 1001},
                   Case{86399500, 1, 500}}) {
        VirtualClock clock(c.tod);
        Sequencer seq(clock);
        // pause counts to whole seconds of the time of day: from 43200999 with 2 seconds, 1 ms
        // reaches the next second and 1000 more gives 1001; from 86399500, 500 ms crosses
        // midnight.
        seq.pause(c.seconds);
        EXPECT_EQ(clock.now_ms(), c.waited) << c.tod;
    }
}

TEST(Sequencer, HandlerThatDetachesTimersLeavesTheRestRunning) {
    Fixture f;
    Timer a = f.make("a", 10, true), b = f.make("b", 10, true), c = f.make("c", 10, true);
    a.handler = [&] { f.log += 'a'; f.seq.detach(b); };  // another screen unloaded
    b.handler = [&] { f.log += 'b'; };
    c.handler = [&] { f.log += 'c'; f.seq.detach(c); };  // its own screen unloaded
    f.seq.attach(a);
    f.seq.attach(b);
    f.seq.attach(c);
    // At 10, a detaches b before b's due tick runs, and c detaches itself, so at 20 and 30 only a
    // ticks.
    f.run(30);
    EXPECT_EQ(f.log, "acaa");
}
