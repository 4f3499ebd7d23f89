// The play cycle: stake, spin timing, the stop rules and the end of a spin.
#include "cabinet_fixture.h"

using namespace scorvix;
using namespace scorvix::testing;

namespace {

class Play : public CabinetTest {};

}  // namespace

TEST_F(Play, StartTakesStakeSpinsAndEndsReady) {
    quiet();
    // reels 1..3, then the held-trail chance, the hold offer, the nudge offer
    force({2, 5, 16, 8, 6, 1});
    ASSERT_TRUE(press(c().start));
    EXPECT_FALSE(c().start->enabled);
    EXPECT_EQ(m().credits, 9.75f);
    EXPECT_EQ(c().displayline->text, " 0.00                9.75");  // 16 spaces below 10.00
    wait(1000);
    EXPECT_EQ(m().line_symbol[1], "pear");
    EXPECT_EQ(m().line_symbol[2], "melon");
    EXPECT_EQ(m().line_symbol[3], "impulse");
    EXPECT_EQ(c().reel[1]->image, "cpb");
    EXPECT_EQ(c().trail_position, 1);  // stop 2 carries a 1
    EXPECT_EQ(m().money_in, 100.25f);
    EXPECT_TRUE(c().start->enabled);
    EXPECT_FALSE(c().holds_offered);
    EXPECT_TRUE(random.forced.empty());
    EXPECT_EQ(cues.played.front(), "start.wav");
}

TEST_F(Play, FastStopsOnFourthTickSlowOnEighth) {
    struct Case { int mode; int ticks; };
    for (Case k : {Case{1, 4}, Case{2, 8}}) {
        quiet();
        m().reelspin_mode = static_cast<std::int16_t>(k.mode);
        force({1, 2, 3});
        press(c().start);
        cues.played.clear();
        wait(50 * (k.ticks - 1));
        EXPECT_FALSE(cues.has("reelstop.wav")) << "mode " << k.mode;
        wait(50);
        EXPECT_TRUE(cues.has("reelstop.wav")) << "mode " << k.mode;
        EXPECT_EQ(m().reel_pos[1], 1);
        EXPECT_TRUE(c().reelspin[2]->enabled);
        wait(2000);
    }
}

TEST_F(Play, NoUnheldPlayEndsOnThreeOfAKind) {
    quiet();
    // reel 3 lands cherry twice and is drawn again until it differs
    force({1, 11, 1, 11, 2});
    press(c().start);
    wait(1000);
    EXPECT_EQ(m().line_symbol[3], "pear");
    EXPECT_EQ(m().reel_pos[3], 2);
    EXPECT_EQ(m().win, 0.0f);
}

TEST_F(Play, HeldPairOnReelsTwoAndThreeIsNeverCompletedByReelOne) {
    quiet();
    reels_at(1, 5, 13);  // melon on reels 2 and 3
    c().reel_held[2] = c().reel_held[3] = true;
    force({8, 13, 4});
    press(c().start);
    wait(1000);
    EXPECT_EQ(m().line_symbol[1], "strawberry");
    EXPECT_EQ(m().reel_pos[2], 5);
    EXPECT_EQ(m().reel_pos[3], 13);
    EXPECT_EQ(m().win, 0.0f);
}

TEST_F(Play, HeldReelOneHandsOnAtOnceWithoutStopCue) {
    quiet();
    reels_at(7, 1, 1);
    c().reel_held[1] = true;
    force({3, 3});
    press(c().start);
    cues.played.clear();
    wait(50);
    EXPECT_FALSE(c().reelspin[1]->enabled);
    EXPECT_TRUE(c().reelspin[2]->enabled);
    EXPECT_FALSE(cues.has("reelstop.wav"));
    EXPECT_EQ(c().reel[1]->image, "bbm");
}

TEST_F(Play, LineNumberOfRejectedDrawStays) {
    quiet();
    // 10 and 4 land strawberries; reel 3's strawberry (number 2) is drawn
    // again and lands cherry, which carries no number
    force({10, 4, 4, 1});
    press(c().start);
    wait(1000);
    EXPECT_EQ(m().line_symbol[3], "cherry");
    EXPECT_EQ(c().line_number[3], 2);
    EXPECT_EQ(c().trail_position, 3 + 2 + 2);
}

TEST_F(Play, WinningLineKeepsStartDisarmed) {
    quiet();
    reels_at(7, 1, 7);  // bells on reels 1 and 3
    c().reel_held[1] = c().reel_held[3] = true;
    force({7});
    press(c().start);
    wait(1000);
    EXPECT_EQ(m().win, 5.0f);
    EXPECT_TRUE(c().feature_start->enabled);
    EXPECT_EQ(c().pair_holds, 0);
    EXPECT_FALSE(c().start->enabled);
    EXPECT_FALSE(press(c().start));
    EXPECT_EQ(m().win, 5.0f);
}

TEST_F(Play, LowCreditsDoNothing) {
    quiet();
    m().credits = 0.0f;
    m().bank = 0.40f;
    press(c().start);
    wait(1000);
    EXPECT_FALSE(c().start->enabled);
    EXPECT_FALSE(c().reelspin[1]->enabled);
    EXPECT_EQ(m().money_in, 100.0f);
}
