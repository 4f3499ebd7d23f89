// Complete plays a second in virtual time: from the start press until the
// cabinet is ready for the next play, with a player who spends every nudge,
// stops every nudge runner and takes the cash on the feature board.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "app/catalogue.h"
#include "board/board.h"
#include "cabinet/cabinet.h"
#include "runtime/game.h"
#include "runtime/null_ports.h"

using namespace scorvix;

namespace {

class SeededRandom : public Random {
public:
    int draw(int n) override {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 7;
        s_ ^= s_ << 17;
        return static_cast<int>(s_ % static_cast<std::uint64_t>(n)) + 1;
    }

private:
    std::uint64_t s_ = 0x9e3779b97f4a7c15ULL;
};

struct Bench {
    VirtualClock clock;
    SeededRandom random;
    SilentCues cues;
    NoBrowser browser;
    NoSystemInfo sysinfo;
    std::filesystem::path dir;
    std::unique_ptr<Game> game;

    Bench() {
        const std::filesystem::path assets = SCORVIX_ASSETS_DIR;
        dir = std::filesystem::temp_directory_path() / "scorvix_bench_plays";
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        for (const char* f : {"game.dat", "hscore.dat"})
            std::filesystem::copy_file(assets / f, dir / f, std::filesystem::copy_options::overwrite_existing);
        game = std::make_unique<Game>(Ports{clock, random, cues, browser, sysinfo}, dir, catalogue());
        game->start_up();
        game->advance_to(1000);
    }
    ~Bench() {
        game.reset();
        std::filesystem::remove_all(dir);
    }

    std::int64_t stuck = 0;  // plays that never came back to ready

    // One play, a prize's win sequence and payment included; false when it
    // never came back to ready.
    bool play() {
        Game& g = *game;
        Cabinet& c = cabinet(g);
        g.state.credits = 50.0f;
        g.press(c, *c.start);
        const std::int64_t limit = clock.now_ms() + 60000;
        while (clock.now_ms() < limit) {
            g.advance_to(std::min(g.seq.next_due(), limit));  // one tick at a time
            if (c.stopper->enabled) g.press(c, *c.stopper);
            if (g.state.nudges > 0 && c.nudgetimer->enabled) g.press(c, *c.hold[1 + clock.now_ms() % 3]);
            // On the feature board the player takes the cash of the rung.
            if (Screen* f = g.find("feature"); f && f->shown) {
                Board& b = board(g);
                if (b.cashbutton->enabled) g.press(b, *b.cashbutton);
            }
            if (c.start->enabled && !c.reelspin[1]->enabled && !c.reelspin[2]->enabled &&
                !c.reelspin[3]->enabled && !c.start_spin_in->enabled)
                return true;
        }
        ++stuck;
        c.start->enable();
        return false;
    }
};

void BM_CompletePlays(benchmark::State& state) {
    Bench b;
    std::int64_t complete = 0, virtual_ms = 0;
    for (auto _ : state) {
        const std::int64_t t0 = b.clock.now_ms();
        complete += b.play();
        virtual_ms += b.clock.now_ms() - t0;
    }
    state.SetItemsProcessed(complete);
    state.counters["complete"] = static_cast<double>(complete);
    state.counters["stuck"] = static_cast<double>(b.stuck);
    state.counters["virtual_ms_per_play"] =
        static_cast<double>(virtual_ms) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CompletePlays)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
