// Tick delivery on the virtual clock: how many timer ticks a second the core
// delivers, with a handful of timers at the cabinet's usual intervals.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "runtime/sequencer.h"

using namespace scorvix;

namespace {

struct Rig {
    VirtualClock clock;
    Sequencer seq{clock};
    std::vector<std::unique_ptr<Timer>> timers;
    std::int64_t ticks = 0;

    explicit Rig(const std::vector<int>& intervals, int idle = 0) {
        for (int i = 0; i < idle + static_cast<int>(intervals.size()); ++i) {
            auto t = std::make_unique<Timer>();
            t->interval = i < idle ? 100 : intervals[i - idle];
            t->enabled = i >= idle;
            t->handler = [this] { ++ticks; };
            seq.attach(*t);
            timers.push_back(std::move(t));
        }
    }
};

// Timers that only count their ticks: the sequencer's own cost.
void BM_RunVirtual(benchmark::State& state) {
    const std::vector<int> intervals = {10, 20, 30, 50, 60, 100, 130, 1000};
    const int n = static_cast<int>(state.range(0));
    std::vector<int> used(intervals.begin(), intervals.begin() + n);
    std::int64_t delivered = 0;
    for (auto _ : state) {
        Rig rig(used);
        rig.seq.run_virtual(rig.clock, 10'000'000);  // 10 000 virtual seconds
        delivered += rig.ticks;
        benchmark::DoNotOptimize(rig.ticks);
    }
    state.SetItemsProcessed(delivered);
    state.counters["ticks_per_run"] = static_cast<double>(delivered) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RunVirtual)->Arg(1)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

// As the running game has it: the cabinet and the feature board carry some
// hundred timers, nearly all of them switched off at any moment.
void BM_RunVirtualAmongIdle(benchmark::State& state) {
    std::int64_t delivered = 0;
    for (auto _ : state) {
        Rig rig({50, 130, 150, 100}, static_cast<int>(state.range(0)));
        rig.seq.run_virtual(rig.clock, 10'000'000);
        delivered += rig.ticks;
    }
    state.SetItemsProcessed(delivered);
}
BENCHMARK(BM_RunVirtualAmongIdle)->Arg(100)->Unit(benchmark::kMillisecond);

// A step-counter handler in the game's own style: each tick advances a
// counter, and the last step disables its timer and enables the next.
void BM_ChainedTimers(benchmark::State& state) {
    std::int64_t delivered = 0;
    for (auto _ : state) {
        VirtualClock clock;
        Sequencer seq(clock);
        Timer a, b, flash;
        int step = 0;
        std::int64_t ticks = 0;
        a.interval = 50;
        b.interval = 10;
        flash.interval = 130;
        flash.enabled = a.enabled = true;
        a.handler = [&] {
            ++ticks;
            if (++step == 10) {
                step = 0;
                a.disable();
                b.enable();
            }
        };
        b.handler = [&] {
            ++ticks;
            if (++step == 20) {
                step = 0;
                b.disable();
                a.enable();
            }
        };
        flash.handler = [&] { ++ticks; };
        seq.attach(a);
        seq.attach(b);
        seq.attach(flash);
        seq.run_virtual(clock, 10'000'000);
        delivered += ticks;
    }
    state.SetItemsProcessed(delivered);
}
BENCHMARK(BM_ChainedTimers)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
