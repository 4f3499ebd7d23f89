// The figures of a run, kept as whole cents and counts so that batches add
// up exactly in any order: a run on N threads, the merge of its shards and a
// run on one thread give the same figures to the cent.
#pragma once
#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace scorvix::sim {

// How a run is cut into batches. Every batch is a machine of its own, started
// from the same accounts with a seed of its own; the cut depends only on the
// run's size, never on the jobs or the shards that play it.
struct RunPlan {
    std::string policy = "skilled";
    std::uint64_t seed = 1;
    bool by_games = false;       // --games rather than --plays
    std::int64_t target = 0;     // plays, or games
    int batches = 0;
    int curve_every = 0;         // plays between two points of the curve

    static RunPlan make(std::string policy, std::uint64_t seed, bool by_games, std::int64_t target);
    std::int64_t batch_target(int batch) const;  // the plays or games of one batch
    std::uint64_t batch_seed(int batch) const;
    bool operator==(const RunPlan&) const = default;
};

struct Tally {
    std::int64_t count = 0;       // times it happened
    std::int64_t plays = 0;       // plays in which it happened
    std::int64_t paid_cents = 0;  // what those plays paid onto the bank
    bool operator==(const Tally&) const = default;
};

struct BatchFigures {
    std::int64_t plays = 0, games = 0, staked_cents = 0, paid_cents = 0, take_cents = 0, machine_ms = 0;
    // Repeat chances bought (a jackpot repeat costs 0.25 of credits, which
    // the machine's cash and money_in never see).
    std::int64_t repeat_cents = 0;
    bool operator==(const BatchFigures&) const = default;
};

// One point of the curves: the sum over the batches that reached it.
struct CurvePoint {
    std::int64_t batches = 0;
    std::int64_t staked_cents = 0, paid_cents = 0;
    std::int64_t payout_milli = 0;  // the machine's payout_percent in thousandths
    bool operator==(const CurvePoint&) const = default;
};

struct Results {
    RunPlan plan;
    std::map<int, BatchFigures> batches;  // by batch number
    std::int64_t games_done = 0;          // games that ran out of money (or were walked away from)
    std::int64_t games_walked_away = 0;   // games a winning player left after very many plays
    std::int64_t game_plays = 0;          // their plays
    std::int64_t game_ms = 0;             // their machine time
    std::int64_t inserted_cents = 0;      // money the player put in
    std::int64_t left_cents = 0;          // money the player walked away with
    std::int64_t stuck_plays = 0;         // plays the player could not finish
    std::map<std::string, Tally> events;  // "group: name"
    std::map<std::int64_t, std::int64_t> prizes;  // cents paid by one play -> plays
    std::vector<CurvePoint> curve;        // at curve_every, 2 * curve_every, ...

    // Adds another part of the same run (other batches).
    void add(const Results& other);
    BatchFigures total() const;
    bool operator==(const Results&) const = default;
};

// The merge format: one CSV file holding every figure exactly (the derived
// figures of the report follow as comments-free "summary" rows that reading
// skips). Reading throws std::runtime_error naming the line of a bad file.
void write_csv(std::ostream& out, const Results& r);
Results read_csv(std::istream& in, const std::string& file_name);

}  // namespace scorvix::sim
