// The simulator: the same seed gives the same figures; threads, shards and
// their merge give exactly the figures of one run; the interval narrows with
// more plays; and a run of a few thousand plays keeps every cent.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "sim/batch.h"
#include "sim/report.h"
#include "sim/results.h"
#include "sim/run.h"

namespace fs = std::filesystem;
using namespace scorvix::sim;

namespace {

const fs::path kAccounts = SCORVIX_ASSETS_DIR;

std::string csv_of(const Results& r) {
    std::ostringstream s;
    write_csv(s, r);
    return s.str();
}

Results round_trip(const Results& r) {
    std::istringstream in(csv_of(r));
    return read_csv(in, "part.csv");
}

TEST(Simulator, SameSeedSameFiguresAnotherSeedOthers) {
    const RunPlan plan = RunPlan::make("gambler", 7, false, 1500);
    const Results a = run_plan(plan, 1, {}, kAccounts);
    const Results b = run_plan(plan, 1, {}, kAccounts);
    EXPECT_EQ(a, b);
    EXPECT_EQ(csv_of(a), csv_of(b));
    std::ostringstream ra, rb;
    print_report(ra, a);
    print_report(rb, b);
    EXPECT_EQ(ra.str(), rb.str());
    const Results c = run_plan(RunPlan::make("gambler", 8, false, 1500), 1, {}, kAccounts);
    EXPECT_NE(csv_of(a), csv_of(c));
}

// Every policy, so that each one's run is repeatable, whatever it presses.
TEST(Simulator, ThreadsAndShardsMergeToOneRunForEveryPolicy) {
    for (const char* policy : {"cautious", "gambler", "skilled", "random"}) {
        SCOPED_TRACE(policy);
        const RunPlan plan = RunPlan::make(policy, 11, false, 1200);
        const Results one = run_plan(plan, 1, {}, kAccounts);
        EXPECT_EQ(one.total().plays, 1200);
        EXPECT_EQ(run_plan(plan, 3, {}, kAccounts), one);

        Results merged;
        for (int k : {2, 3, 1}) merged.add(round_trip(run_plan(plan, 2, {k, 3}, kAccounts)));
        merged.plan = plan;
        EXPECT_EQ(merged, one);
        EXPECT_EQ(csv_of(merged), csv_of(one));
    }
}

TEST(Simulator, MergingABatchTwiceIsRefused) {
    const RunPlan plan = RunPlan::make("cautious", 1, false, 64);
    const Results part = run_plan(plan, 1, {1, 2}, kAccounts);
    Results twice = part;
    EXPECT_THROW(twice.add(part), std::runtime_error);
}

TEST(Simulator, TheIntervalNarrowsAsPlaysGrow) {
    const Interval few = player_return(run_plan(RunPlan::make("cautious", 5, false, 800), 2, {}, kAccounts));
    const Interval many = player_return(run_plan(RunPlan::make("cautious", 5, false, 12800), 2, {}, kAccounts));
    EXPECT_EQ(few.batches, 32);
    EXPECT_LT(many.high - many.low, (few.high - few.low) / 2);
    EXPECT_LE(many.low, many.mean);
    EXPECT_GE(many.high, many.mean);
}

// Whole games, each from 10.00 of credits until the money runs out.
TEST(Simulator, AFewThousandPlaysKeepEveryCent) {
    const Results r = run_plan(RunPlan::make("gambler", 2, true, 40), 2, {}, kAccounts);
    const BatchFigures t = r.total();
    ASSERT_GT(t.plays, 1000);
    EXPECT_EQ(r.games_done, 40);
    EXPECT_EQ(r.stuck_plays, 0);
    for (const auto& [k, b] : r.batches) {
        SCOPED_TRACE(k);
        EXPECT_EQ(b.staked_cents, 25 * b.plays);
        // what the machine holds grew by what it took in less what it paid
        EXPECT_EQ(b.staked_cents, b.paid_cents + b.take_cents);
    }
    // the player's own purse: in at the start of each game, out at its end
    EXPECT_EQ(r.inserted_cents - r.left_cents, t.staked_cents + t.repeat_cents - t.paid_cents);
    // every play has its prize, the prizes add up to what was paid
    std::int64_t plays = 0, paid = 0;
    for (const auto& [cents, n] : r.prizes) plays += n, paid += cents * n;
    EXPECT_EQ(plays, t.plays);
    EXPECT_EQ(paid, t.paid_cents);
    // every visit to the board ends one way
    std::int64_t visits = 0, endings = 0;
    for (const auto& [name, tally] : r.events) {
        if (name == "board: games played") visits = tally.count;
        if (name.starts_with("board ending:")) endings += tally.count;
    }
    EXPECT_GT(visits, 0);
    EXPECT_EQ(endings, visits);
    EXPECT_GT(r.game_ms, 0);
    const Interval iv = player_return(r);
    EXPECT_GT(iv.mean, 10.0);
    EXPECT_LT(iv.mean, 300.0);
    for (const CurvePoint& p : r.curve)
        if (p.batches > 0) {
            EXPECT_GT(p.payout_milli / p.batches, 10000);
            EXPECT_LT(p.payout_milli / p.batches, 300000);
        }
}

TEST(Simulator, TheAccountsAreCopiedAndNeverWritten) {
    const fs::path dir = fs::temp_directory_path() / "scorvix_sim_accounts";
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const char* f : {"game.dat", "hscore.dat"}) fs::copy_file(kAccounts / f, dir / f);
    const auto before = fs::last_write_time(dir / "game.dat");
    std::ifstream was(dir / "game.dat");
    const std::string text((std::istreambuf_iterator<char>(was)), {});
    run_plan(RunPlan::make("cautious", 1, false, 200), 1, {}, dir);
    std::ifstream now(dir / "game.dat");
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(now)), {}), text);
    EXPECT_EQ(fs::last_write_time(dir / "game.dat"), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);

    // broken accounts stop the run with a message naming the file
    std::ofstream(dir / "game.dat") << "100\n80\n";
    try {
        run_plan(RunPlan::make("cautious", 1, false, 10), 1, {}, dir);
        ADD_FAILURE() << "a broken game.dat was played";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("game.dat"), std::string::npos) << e.what();
    }
    fs::remove_all(dir);
}

TEST(Simulator, ABadResultsFileIsNamedWithItsLine) {
    struct Case {
        const char* text;
        const char* says;
    } cases[] = {
        {"", "not a scorvix-sim results file"},
        {"hello\n", "line 1: not a scorvix-sim results file"},
        {"section,name\nrun,policy,cautious\nrun,count,plays,x\n", "line 3"},
        {"section,name\nrun,policy,cautious\nbatch,0,1,2\n", "line 3: a figure is missing"},
        {"section,name\nrun,policy,cautious\nrun,count,plays,10\nmystery,1\n", "line 4: unknown row"},
        {"section,name\nrun,policy,cautious\n", "ends before the run is described"},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.text);
        try {
            read_csv(in, "shard.csv");
            ADD_FAILURE() << "read: " << c.text;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("shard.csv"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
