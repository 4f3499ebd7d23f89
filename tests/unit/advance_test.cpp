// The game's one step on a virtual clock: ticks at their due times, those
// that fall due while a pause runs past the end, screens unloaded by a tick
// collected, and a caller's stop after a tick.
#include <gtest/gtest.h>

#include <memory>

#include "runtime/game.h"
#include "runtime/null_ports.h"
#include "runtime/screen.h"

using namespace scorvix;

namespace {

struct OneRandom : Random {
    int draw(int) override { return 1; }
};

// A screen with two timers: `slow` pauses two seconds on its first tick and
// can unload its own screen; `fast` counts.
struct Rig : Screen {
    Timer* slow;
    Timer* fast;
    int slow_ticks = 0, fast_ticks = 0;
    bool unload_on_tick = false;
    bool* destroyed = nullptr;
    explicit Rig(Game& game) : Screen(game, "rig") {
        slow = &add_timer("slow", 100, true, [this] {
            if (++slow_ticks == 1) g.pause(2);
            if (unload_on_tick) g.unload(*this);
        });
        fast = &add_timer("fast", 500, true, [this] { ++fast_ticks; });
    }
    ~Rig() override {
        if (destroyed) *destroyed = true;
    }
};

struct AdvanceTest : ::testing::Test {
    VirtualClock clock;  // 12:00:00.000
    OneRandom random;
    SilentCues cues;
    NoBrowser browser;
    NoSystemInfo sysinfo;
    Catalogue cat{{"rig", [](Game& g) -> std::unique_ptr<Screen> { return std::make_unique<Rig>(g); }, true}};
    Game game{Ports{clock, random, cues, browser, sysinfo}, std::filesystem::temp_directory_path(), cat};
    Rig& rig() { return static_cast<Rig&>(*game.find("rig")); }
    void SetUp() override { game.start_up(); }
};

}  // namespace

TEST_F(AdvanceTest, TicksThatFallDueDuringAPausePastTheEndAreDelivered) {
    game.advance_to(150);
    // slow ticked at 100 and paused to 12:00:02; fast fell due at 500 meanwhile
    EXPECT_EQ(clock.now_ms(), 2000);
    EXPECT_EQ(rig().slow_ticks, 1);
    EXPECT_EQ(rig().fast_ticks, 1);  // once, not a burst
    game.advance_to(2100);
    EXPECT_EQ(rig().slow_ticks, 2);
    EXPECT_EQ(rig().fast_ticks, 1);
}

TEST_F(AdvanceTest, ClockReachesTheEndWithNothingDue) {
    rig().slow->disable();
    rig().fast->disable();
    game.advance_to(12345);
    EXPECT_EQ(clock.now_ms(), 12345);
}

TEST_F(AdvanceTest, AScreenUnloadedByATickIsGoneOnceTheStepEnds) {
    bool destroyed = false;
    rig().destroyed = &destroyed;
    rig().unload_on_tick = true;
    game.advance_to(100);
    EXPECT_EQ(game.find("rig"), nullptr);
    EXPECT_TRUE(destroyed);
}

TEST_F(AdvanceTest, TheCallerStopsTheTicksAfterOne) {
    int seen = 0;
    game.advance_to(3000, [&] { return ++seen < 3; });
    EXPECT_EQ(seen, 3);
    EXPECT_EQ(clock.now_ms(), 3000);  // the clock still reaches the end
}

TEST_F(AdvanceTest, NothingTicksOnceTheProgramHasEnded) {
    game.end_program();
    rig().fast->enable();
    game.advance_to(5000);
    EXPECT_EQ(rig().fast_ticks, 0);
    EXPECT_EQ(clock.now_ms(), 5000);
}
