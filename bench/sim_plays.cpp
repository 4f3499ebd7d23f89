// Complete plays a second through the simulator: the whole machine (the
// reels, the trail, the feature board, the awards on the reels) played by a
// policy on a virtual clock, one machine on one core, as scorvix-sim plays
// each of its batches. The figure to watch is items_per_second.
#include <benchmark/benchmark.h>

#include <string>

#include "sim/batch.h"
#include "sim/policy.h"

using namespace scorvix::sim;

namespace {

void BM_SimPlays(benchmark::State& state) {
    const std::string policy = policy_names()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(policy);
    RunPlan plan = RunPlan::make(policy, 1, false, 20000);
    plan.batches = 1;  // one machine playing all of them
    plan.curve_every = 100;
    std::int64_t plays = 0, ms = 0, boards = 0;
    int seed = 0;
    for (auto _ : state) {
        plan.seed = static_cast<std::uint64_t>(++seed);
        const Results r = run_batch(plan, 0, shipped_accounts());
        plays += r.total().plays;
        ms += r.total().machine_ms;
        if (auto it = r.events.find("board: games played"); it != r.events.end()) boards += it->second.count;
    }
    state.SetItemsProcessed(plays);
    state.counters["board_games_per_1000_plays"] = plays ? 1000.0 * static_cast<double>(boards) / static_cast<double>(plays) : 0;
    state.counters["machine_s_per_play"] = plays ? static_cast<double>(ms) / 1000.0 / static_cast<double>(plays) : 0;
}
BENCHMARK(BM_SimPlays)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
