// scorvix-sim: plays the machine's own rules for many plays with a player
// policy and reports what it pays.
//
//   scorvix-sim [--plays N | --games N] [--policy NAME] [--seed N] [--jobs N]
//               [--shard K/N] [--data DIR] [--csv FILE] [--chart FILE]
//   scorvix-sim merge FILE... [--csv FILE] [--chart FILE]
//
// Exit code: 0 done, 2 a fault in the command line or a file.
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "runtime/numbers.h"
#include "sim/batch.h"
#include "sim/policy.h"
#include "sim/report.h"
#include "sim/run.h"

using namespace scorvix::sim;
namespace fs = std::filesystem;

namespace {

// Prints the reason only when one is given, then the synopsis; returning 2 lets main hand back the
// command-line fault exit code directly.
int usage(const std::string& why) {
    if (!why.empty()) std::cerr << "scorvix-sim: " << why << "\n";
    std::cerr << "usage: scorvix-sim [--plays N | --games N] [--policy NAME] [--seed N] [--jobs N]\n"
                 "                   [--shard K/N] [--data DIR] [--csv FILE] [--chart FILE]\n"
                 "       scorvix-sim merge FILE... [--csv FILE] [--chart FILE]\n"
                 "policies: cautious, gambler, skilled, random\n";
    return 2;
}

// plays and games stay empty unless given; run falls back to 100000 plays when neither is set.
struct Options {
    std::optional<std::int64_t> plays, games;
    std::string policy = "skilled";
    std::uint64_t seed = 1;
    int jobs = 1;
    Shard shard;
    std::optional<fs::path> data, csv, chart;
    std::vector<std::string> merge_files;
    bool merge = false;
};

// parse treats false as a value that is not a whole number within lo..hi.
bool whole(const std::string& s, long long lo, long long hi, long long& out) {
    return scorvix::read_whole(s, lo, hi, out);
}

// Throws std::invalid_argument with the reason.
Options parse(int argc, char** argv) {
    Options o;
    int i = 1;
    // "merge" is only recognised as the very first argument; parsing then starts after it, and
    // "merge" anywhere else is rejected as an unknown argument.
    if (argc > 1 && std::string(argv[1]) == "merge") o.merge = true, i = 2;
    // Steps i onto the option's value, so the loop's ++i lands on the next option; an option given
    // last with no value throws.
    auto value = [&](const std::string& opt) -> std::string {
        if (i + 1 >= argc) throw std::invalid_argument(opt + " needs a value");
        return argv[++i];
    };
    for (; i < argc; ++i) {
        const std::string a = argv[i];
        long long n = 0;
        // --csv and --chart are tested before the merge branch so both modes accept them; in merge
        // mode every other argument not starting with "--" is a file and every other option is
        // refused.
        if (a == "--csv") o.csv = value(a);
        else if (a == "--chart") o.chart = value(a);
        else if (o.merge && !a.starts_with("--")) o.merge_files.push_back(a);
        else if (o.merge) throw std::invalid_argument("merge takes files and --csv, --chart only, not " + a);
        else if (a == "--plays" || a == "--games") {
            const std::string v = value(a);
            if (!whole(v, 1, 1000000000000LL, n)) throw std::invalid_argument(a + " takes a whole number from 1, not \"" + v + "\"");
            (a == "--plays" ? o.plays : o.games) = n;
        } else if (a == "--policy") {
            o.policy = value(a);
            // The policy name is checked by building one and discarding it.
            if (!make_policy(o.policy)) throw std::invalid_argument("no policy named \"" + o.policy + "\"");
        } else if (a == "--seed") {
            const std::string v = value(a);
            if (!whole(v, 0, 4294967295LL, n)) throw std::invalid_argument("--seed takes a whole number from 0 to 4294967295, not \"" + v + "\"");
            o.seed = static_cast<std::uint64_t>(n);
        } else if (a == "--jobs") {
            const std::string v = value(a);
            if (!whole(v, 1, 1024, n)) throw std::invalid_argument("--jobs takes a whole number from 1 to 1024, not \"" + v + "\"");
            o.jobs = static_cast<int>(n);
        } else if (a == "--shard") {
            const std::string v = value(a);
            const auto slash = v.find('/');
            long long k = 0, of = 0;
            // "2/4" gives k = 2 of 4; "5/4" fails k > of, and "3" fails for lack of a slash.
            if (slash == std::string::npos || !whole(v.substr(0, slash), 1, 1000000, k) ||
                !whole(v.substr(slash + 1), 1, 1000000, of) || k > of)
                throw std::invalid_argument("--shard takes K/N with 1 <= K <= N, not \"" + v + "\"");
            o.shard = {static_cast<int>(k), static_cast<int>(of)};
        } else if (a == "--data") {
            o.data = value(a);
        } else {
            throw std::invalid_argument("unknown argument " + a);
        }
    }
    // Checked after the loop so the order of the arguments does not matter.
    if (o.plays && o.games) throw std::invalid_argument("give --plays or --games, not both");
    if (o.merge && o.merge_files.empty()) throw std::invalid_argument("merge needs the files to merge");
    return o;
}

// Writes through a temporary file renamed over the target, so that a full
// disk never leaves half a file.
void write_file(const fs::path& path, const std::function<void(std::ostream&)>& body) {
    const fs::path tmp = path.string() + ".tmp";
    {
        std::ofstream f(tmp, std::ios::binary);
        if (!f) throw std::runtime_error("cannot write " + path.string());
        body(f);
        // Flushing before the test makes buffered write errors show on the stream state.
        f.flush();
        if (!f) {
            f.close();
            std::error_code ec;
            // The error_code form keeps a failed remove from replacing the write error.
            fs::remove(tmp, ec);
            throw std::runtime_error("cannot write " + path.string());
        }
    }
    // A failed rename throws a filesystem error, which main reports like any other fault.
    fs::rename(tmp, path);
}

void write_outputs(const Options& o, const Results& r) {
    // One CSV file carries the per-row data followed by the summary.
    if (o.csv) write_file(*o.csv, [&](std::ostream& f) {
        write_csv(f, r);
        write_summary_csv(f, r);
    });
    if (o.chart) write_file(*o.chart, [&](std::ostream& f) { write_chart_svg(f, r); });
}

int merge(const Options& o) {
    // The first file fixes the plan; each later file must carry an equal plan before its counts
    // are added.
    std::optional<Results> all;
    for (const std::string& file : o.merge_files) {
        std::ifstream f(file);
        if (!f) throw std::runtime_error("cannot read " + file);
        Results part = read_csv(f, file);
        if (!all) {
            all = std::move(part);
            continue;
        }
        if (!(part.plan == all->plan))
            throw std::runtime_error(file + " is a part of another run (policy, seed or size differ)");
        all->add(part);
    }
    // all is always set here, since parse refuses merge with no files.
    print_report(std::cout, *all);
    write_outputs(o, *all);
    return 0;
}

int run(const Options& o) {
    fs::path accounts;
    // Both account files must exist in --data before any batch starts.
    if (o.data) {
        for (const char* f : {"game.dat", "hscore.dat"})
            if (!fs::is_regular_file(*o.data / f))
                throw std::runtime_error("--data " + o.data->string() + " holds no " + f);
        accounts = *o.data;
    } else {
        accounts = shipped_accounts();
    }
    const bool by_games = o.games.has_value();
    const RunPlan plan = RunPlan::make(o.policy, o.seed, by_games, by_games ? *o.games : o.plays.value_or(100000));
    // Progress goes to stderr only when stderr is a terminal.
    const Results r = run_plan(plan, o.jobs, o.shard, accounts, isatty(STDERR_FILENO) ? &std::cerr : nullptr);
    print_report(std::cout, r);
    write_outputs(o, r);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    try {
        o = parse(argc, argv);
    } catch (const std::invalid_argument& e) {
        return usage(e.what());
    }
    try {
        // Faults after parsing print only their message, without the usage text, and still exit 2.
        return o.merge ? merge(o) : run(o);
    } catch (const std::exception& e) {
        std::cerr << "scorvix-sim: " << e.what() << "\n";
        return 2;
    }
}
