// One batch of a run: a machine of its own, started from the given accounts,
// played by one policy on a virtual clock until its plays or games are done.
#pragma once
#include <atomic>
#include <cstdint>
#include <filesystem>

#include "sim/results.h"

namespace scorvix::sim {

// `accounts` holds the game.dat and hscore.dat the machine starts from; they
// are copied and never written. `plays_done`, when given, counts the plays as
// they are made (for the progress bar).
Results run_batch(const RunPlan& plan, int batch, const std::filesystem::path& accounts,
                  std::atomic<std::int64_t>* plays_done = nullptr);

// Where the shipped game.dat and hscore.dat are found.
std::filesystem::path shipped_accounts();

}  // namespace scorvix::sim
