// A run: the batches of a plan (all of them, or one shard's share) played
// on a number of threads and added up in batch order.
#pragma once
#include <filesystem>
#include <iosfwd>

#include "sim/results.h"

namespace scorvix::sim {

struct Shard {
    int k = 1, n = 1;  // shard k of n: the batches b with b % n == k - 1
};

// `progress`, when given, receives a progress bar (rate and time left).
Results run_plan(const RunPlan& plan, int jobs, Shard shard, const std::filesystem::path& accounts,
                 std::ostream* progress = nullptr);

}  // namespace scorvix::sim
