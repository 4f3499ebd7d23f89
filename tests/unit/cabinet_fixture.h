// A cabinet started as the program starts it, on a virtual clock, with
// draws the test forces and the cues it records.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "cabinet/cabinet.h"
#include "app/catalogue.h"
#include "runtime/game.h"
#include "runtime/null_ports.h"

namespace scorvix::testing {

// Forced draws first, then a fixed generator.
class ForcedRandom : public Random {
public:
    std::deque<int> forced;
    std::vector<int> asked;  // n of every draw made
    int draw(int n) override {
        asked.push_back(n);
        if (!forced.empty()) {
            int v = forced.front();
            forced.pop_front();
            EXPECT_TRUE(v >= 1 && v <= n) << "forced draw " << v << " for 1.." << n;
            return v;
        }
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((state_ >> 33) % static_cast<std::uint64_t>(n)) + 1;
    }

private:
    std::uint64_t state_ = 0x5eed;
};

class RecordedCues : public CuePlayer {
public:
    std::vector<std::string> played;
    void play(const std::string& file) override { played.push_back(file); }
    bool has(const std::string& file) const {
        for (const auto& p : played)
            if (p == file) return true;
        return false;
    }
};

// A small seeded generator for the hammering tests' own choices, apart from
// the game's draws: 0 .. n-1.
struct Hammer {
    std::uint64_t s;
    int next(int n) {
        s = s * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((s >> 33) % static_cast<std::uint64_t>(n));
    }
};

class CabinetTest : public ::testing::Test {
protected:
    VirtualClock clock;
    ForcedRandom random;
    RecordedCues cues;
    NoBrowser browser;
    NoSystemInfo sysinfo;
    std::filesystem::path dir;
    std::unique_ptr<Game> game;

    void SetUp() override {
        const std::filesystem::path assets = SCORVIX_ASSETS_DIR;
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path() /
              ("scorvix_" + std::string(info->test_suite_name()) + "_" + info->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        for (const char* f : {"game.dat", "hscore.dat"}) std::filesystem::copy_file(assets / f, dir / f);
        game = std::make_unique<Game>(Ports{clock, random, cues, browser, sysinfo}, dir, catalogue());
        game->start_up();
        wait(1000);  // the splash hands over to the cabinet
        cues.played.clear();
    }

    void TearDown() override {
        game.reset();
        std::filesystem::remove_all(dir);
    }

    Cabinet& c() { return cabinet(*game); }
    MachineState& m() { return game->state; }
    void wait(std::int64_t ms) { game->advance_to(clock.now_ms() + ms); }
    void force(std::initializer_list<int> draws) { random.forced.insert(random.forced.end(), draws); }
    bool press(Widget* w) { return game->press(c(), *w); }
    bool pick(const char* entry) { return game->pick_menu(c(), entry); }

    // A quiet cabinet ready for a play: no offers pending, no timers but the
    // button flasher.
    void quiet() {
        for (const auto& t : c().timers())
            if (t->name != "butflash") t->disable();
        c().holds_offered = false;
        m().nudges = 0;
        c().start->enable();
    }
    // The buttons a hammering player can reach: those of the cabinet, and of
    // the feature board while it is up (the reels open a guide, so not them).
    std::vector<std::pair<Screen*, Widget*>> buttons_shown() {
        std::vector<std::pair<Screen*, Widget*>> out;
        for (Screen* sc : game->screens()) {
            if (!sc->shown || (sc != &c() && sc->name() != "feature")) continue;
            for (const auto& w : sc->widgets())
                if (w->on_press && w->name.rfind("reel", 0) != 0) out.emplace_back(sc, w.get());
        }
        return out;
    }
    // The reels standing on these stops.
    void reels_at(int r1, int r2, int r3) {
        m().reel_pos = {0, static_cast<std::int16_t>(r1), static_cast<std::int16_t>(r2), static_cast<std::int16_t>(r3)};
        show_reels(*game);
    }
};

}  // namespace scorvix::testing
