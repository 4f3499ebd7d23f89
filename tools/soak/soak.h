// The soak: the whole machine played on the virtual clock by a random
// player, run after run, with the invariants checked after every event.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "invariants.h"

namespace scorvix::soak {

struct Options {
    double hours = 3.0;           // virtual hours to play, over all runs
    std::uint64_t max_ticks = 0;  // stop after this many timer ticks too (0: no limit)
    std::uint32_t seed = 1;
    std::filesystem::path out = ".";            // where a failure's replay script goes
    std::optional<std::filesystem::path> record;  // the last run's script with its end state pinned
};

struct Figures {
    double virtual_hours = 0;
    std::uint64_t runs = 0, events = 0, ticks = 0, boards = 0, exits = 0;
    std::int64_t stakes = 0, pay_steps = 0, transfers = 0, repeat_stakes = 0, resets = 0;
    std::int64_t longest_unarmed_ms = 0;
};

struct Result {
    std::optional<Violation> broke;
    std::filesystem::path script;  // written when broke
    Figures figures;
};

Result run_soak(const Options& o);

}  // namespace scorvix::soak
