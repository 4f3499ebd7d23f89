/*
 * Builds the batch plan of a run, merges the figures of separately played parts, and saves and
 * loads them as an exact CSV file. RunPlan::make fixes the batch count and curve spacing from the
 * run's size alone. batch_target and batch_seed then give each batch its share and seed from that
 * plan, so whichever thread or shard plays batch k plays the same thing. Results::add combines
 * parts whose batch sets do not overlap, and total sums the batch figures. write_csv and read_csv
 * round-trip every stored integer, quoting and unquoting names through field and split.
 */
#include "sim/results.h"

#include <algorithm>
#include <istream>
#include <ostream>
#include <sstream>
#include <stdexcept>

namespace scorvix::sim {

namespace {

constexpr int kMostBatches = 32;      // enough batch means for the interval
constexpr int kCurvePoints = 200;     // points along one batch's plays
constexpr int kGamesCurveEvery = 100;  // plays between points when counting games

// Scrambles the bits of z with xor-shifts and multiplications, so neighbouring inputs give
// unrelated outputs.
std::uint64_t mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// A field of a CSV row: commas and quotes inside a name are quoted.
std::string field(const std::string& s) {
    if (s.find_first_of(",\"\n") == std::string::npos) return s;
    std::string out = "\"";
    for (char c : s) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

// Splits on commas outside quotes. Inside quotes, a doubled quote becomes one quote; outside
// quotes, carriage returns are dropped. For example, x,"a,""b" yields x and a,"b. A line always
// yields at least one field.
std::vector<std::string> split(const std::string& line) {
    std::vector<std::string> out;
    std::string cur;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') cur += '"', ++i;
            else if (c == '"') quoted = false;
            else cur += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            out.push_back(cur);
            cur.clear();
        } else if (c != '\r') {
            cur += c;
        }
    }
    out.push_back(cur);
    return out;
}

}  // namespace

RunPlan RunPlan::make(std::string policy, std::uint64_t seed, bool by_games, std::int64_t target) {
    RunPlan p;
    p.policy = std::move(policy);
    p.seed = seed;
    p.by_games = by_games;
    p.target = target;
    // One batch per play or game, up to 32, so the interval has enough batch means: a target of 10
    // gives 10 batches, and a million gives 32. A target of 0 still gives 1 batch.
    p.batches = static_cast<int>(std::clamp<std::int64_t>(target, 1, kMostBatches));
    // Plays runs spread about 200 points along one batch, so 1,000,000 plays over 32 batches gives
    // 156 plays between points, and the spacing is never below 1. Games runs use a fixed 100.
    p.curve_every = by_games ? kGamesCurveEvery
                             : static_cast<int>(std::max<std::int64_t>(1, target / p.batches / kCurvePoints));
    return p;
}

std::int64_t RunPlan::batch_target(int batch) const {
    // The remainder goes one each to the lowest-numbered batches: 100 over 32 gives batches 0 to 3
    // four each and the other 28 three each, 100 in all.
    return target / batches + (batch < target % batches ? 1 : 0);
}

std::uint64_t RunPlan::batch_seed(int batch) const {
    // Depends only on the run seed and the batch number. The + 1 means seed 0, batch 0 mixes 1
    // rather than 0, which mix maps to 0.
    return mix(seed * 0x9e3779b97f4a7c15ULL + static_cast<std::uint64_t>(batch) + 1);
}

void Results::add(const Results& o) {
    // A batch number may come from only one part; seeing it twice throws.
    for (const auto& [k, b] : o.batches)
        if (!batches.emplace(k, b).second)
            throw std::runtime_error("batch " + std::to_string(k) + " is in two of the parts");
    games_done += o.games_done;
    games_walked_away += o.games_walked_away;
    game_plays += o.game_plays;
    game_ms += o.game_ms;
    inserted_cents += o.inserted_cents;
    left_cents += o.left_cents;
    stuck_plays += o.stuck_plays;
    for (const auto& [k, t] : o.events) {
        Tally& m = events[k];
        m.count += t.count;
        m.plays += t.plays;
        m.paid_cents += t.paid_cents;
    }
    for (const auto& [k, n] : o.prizes) prizes[k] += n;
    // Curves are summed point by point and grow to the longer curve. A batch that stopped earlier
    // adds nothing to later points, and CurvePoint::batches records how many did.
    if (curve.size() < o.curve.size()) curve.resize(o.curve.size());
    for (std::size_t i = 0; i < o.curve.size(); ++i) {
        curve[i].batches += o.curve[i].batches;
        curve[i].staked_cents += o.curve[i].staked_cents;
        curve[i].paid_cents += o.curve[i].paid_cents;
        curve[i].payout_milli += o.curve[i].payout_milli;
    }
}

// Sums the per-batch figures; the figures are integers, so the order of the sum cannot change the
// result.
BatchFigures Results::total() const {
    BatchFigures t;
    for (const auto& [k, b] : batches) {
        t.plays += b.plays;
        t.games += b.games;
        t.staked_cents += b.staked_cents;
        t.paid_cents += b.paid_cents;
        t.take_cents += b.take_cents;
        t.machine_ms += b.machine_ms;
        t.repeat_cents += b.repeat_cents;
    }
    return t;
}

// Writes a header row, the plan, the run-wide counters, then one row per batch, event, prize
// amount and curve point. All figures are whole numbers, so read_csv restores them exactly.
void write_csv(std::ostream& out, const Results& r) {
    const RunPlan& p = r.plan;
    out << "section,name,a,b,c,d,e,f,g\n";
    out << "run,policy," << field(p.policy) << "\n";
    out << "run,seed," << p.seed << "\n";
    out << "run,count," << (p.by_games ? "games" : "plays") << "," << p.target << "\n";
    out << "run,batches," << p.batches << "\n";
    out << "run,curve_every," << p.curve_every << "\n";
    out << "games,done," << r.games_done << "," << r.game_plays << "," << r.game_ms << "\n";
    out << "games,walked_away," << r.games_walked_away << "\n";
    out << "money,player," << r.inserted_cents << "," << r.left_cents << "\n";
    out << "plays,stuck," << r.stuck_plays << "\n";
    for (const auto& [k, b] : r.batches)
        out << "batch," << k << "," << b.plays << "," << b.games << "," << b.staked_cents << "," << b.paid_cents << ","
            << b.take_cents << "," << b.machine_ms << "," << b.repeat_cents << "\n";
    for (const auto& [k, t] : r.events)
        out << "event," << field(k) << "," << t.count << "," << t.plays << "," << t.paid_cents << "\n";
    for (const auto& [cents, n] : r.prizes) out << "prize," << cents << "," << n << "\n";
    for (std::size_t i = 0; i < r.curve.size(); ++i) {
        const CurvePoint& c = r.curve[i];
        // The play count written here is for readers of the file; read_csv ignores it and relies
        // on the order of the rows.
        out << "curve," << (i + 1) * static_cast<std::int64_t>(p.curve_every) << "," << c.batches << ","
            << c.staked_cents << "," << c.paid_cents << "," << c.payout_milli << "\n";
    }
}

Results read_csv(std::istream& in, const std::string& file_name) {
    Results r;
    std::string line;
    int n = 0;
    // Errors name the file and the 1-based line number of the row being read.
    auto fail = [&](const std::string& why) {
        throw std::runtime_error(file_name + " line " + std::to_string(n) + ": " + why);
    };
    auto num = [&](const std::vector<std::string>& f, std::size_t i) -> std::int64_t {
        if (i >= f.size()) fail("a figure is missing");
        std::int64_t v = 0;
        std::istringstream s(f[i]);
        // The whole field must parse as one integer, so trailing text such as 12x fails.
        if (!(s >> v) || !s.eof()) fail("\"" + f[i] + "\" is not a whole number");
        return v;
    };
    bool header = false, have_policy = false, have_count = false;
    while (std::getline(in, line)) {
        ++n;
        if (line.empty() || line == "\r") continue;
        const std::vector<std::string> f = split(line);
        const std::string& sec = f[0];
        const std::string name = f.size() > 1 ? f[1] : "";
        // The first non-empty line must be the header. After it, rows may come in any order,
        // except that curve rows keep their order.
        if (!header) {
            if (sec != "section") fail("not a scorvix-sim results file");
            header = true;
        } else if (sec == "run" && name == "policy") {
            if (f.size() < 3) fail("the policy is missing");
            r.plan.policy = f[2];
            have_policy = true;
        } else if (sec == "run" && name == "seed") {
            r.plan.seed = static_cast<std::uint64_t>(num(f, 2));
        } else if (sec == "run" && name == "count") {
            if (f.size() < 4 || (f[2] != "games" && f[2] != "plays")) fail("the count must be plays or games");
            r.plan.by_games = f[2] == "games";
            r.plan.target = num(f, 3);
            have_count = true;
        } else if (sec == "run" && name == "batches") {
            r.plan.batches = static_cast<int>(num(f, 2));
        } else if (sec == "run" && name == "curve_every") {
            r.plan.curve_every = static_cast<int>(num(f, 2));
        } else if (sec == "games" && name == "walked_away") {
            r.games_walked_away = num(f, 2);
        } else if (sec == "games") {
            r.games_done = num(f, 2), r.game_plays = num(f, 3), r.game_ms = num(f, 4);
        } else if (sec == "money") {
            r.inserted_cents = num(f, 2), r.left_cents = num(f, 3);
        } else if (sec == "plays") {
            r.stuck_plays = num(f, 2);
        } else if (sec == "batch") {
            BatchFigures b{num(f, 2), num(f, 3), num(f, 4), num(f, 5), num(f, 6), num(f, 7), num(f, 8)};
            // A repeated batch number is rejected here, as Results::add rejects it when merging.
            if (!r.batches.emplace(static_cast<int>(num(f, 1)), b).second) fail("batch " + name + " twice");
        } else if (sec == "event") {
            r.events[name] = Tally{num(f, 2), num(f, 3), num(f, 4)};
        } else if (sec == "prize") {
            r.prizes[num(f, 1)] = num(f, 2);
        } else if (sec == "curve") {
            // Curve points are appended in file order.
            r.curve.push_back(CurvePoint{num(f, 2), num(f, 3), num(f, 4), num(f, 5)});
        } else if (sec == "summary" || sec == "return" || sec == "feature") {
            // derived figures of the report: worked out again from the above
        } else {
            fail("unknown row \"" + sec + "\"");
        }
    }
    if (!header) fail("not a scorvix-sim results file");
    // Only the policy and count rows are required; any other missing row leaves its default.
    if (!have_policy || !have_count) fail("the file ends before the run is described");
    return r;
}

}  // namespace scorvix::sim
