// Sequences that overlap when a player presses at any moment: the
// don't-hold-any challenge never starts over nudges still to come or to
// spend.
#include "cabinet/holds.h"
#include "cabinet_fixture.h"

using namespace scorvix;
using namespace scorvix::testing;

namespace {

class Overlaps : public CabinetTest {};

TEST_F(Overlaps, NoChallengeOverPendingNudges) {
    struct Case {
        const char* what;
        int nudges;
        Timer* Cabinet::*running;  // nullptr: none
    };
    const Case cases[] = {
        {"nudges held", 2, nullptr},
        {"skill runner", 0, &Cabinet::skill_nudges},
        {"random runner", 0, &Cabinet::pseudo_nudges},
        {"count coming in", 0, &Cabinet::addnudges},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        quiet();
        reels_at(7, 7, 1);  // bell, bell, cherry: a pair for the challenge
        m().nudges = static_cast<std::int16_t>(k.nudges);
        if (k.running) (c().*k.running)->enable();
        random.asked.clear();
        dont_hold_any_offer(*game);
        EXPECT_FALSE(c().dont_hold_any);
        EXPECT_FALSE(c().spin_in_armed);
        EXPECT_EQ(m().nudges, k.nudges);
        EXPECT_TRUE(random.asked.empty()) << "no offer, no draw";
    }
    // with nothing pending the same line is challenged
    quiet();
    reels_at(7, 7, 1);
    force({1});
    dont_hold_any_offer(*game);
    EXPECT_TRUE(c().dont_hold_any);
}

}  // namespace

namespace {

// A player hammering every cabinet button, "New" and "Insert Coin" at
// random moments: no meter goes below zero, no play is counted that no
// stake paid for, and with credits to play start is never disarmed for
// long (every sequence ends, and some armed button leads on).
TEST_F(Overlaps, HammeringNeverMakesMoneyOrStrands) {
    Hammer h{777};
    auto next = [&h](int n) { return h.next(n); };
    const float in_before = m().money_in, take_before = m().house_take;
    std::int64_t armed_at = clock.now_ms();
    for (int step = 0; step < 40000; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        if (game->dialog()) game->answer(DialogAnswer::Ok);
        if (m().credits < 1.0f && m().bank < 1.0f) m().bank = 2.0f;  // money to move onto the credits
        if (m().bank < 1.0f && next(20) == 0) m().bank += 1.0f;        // and now and then a transfer to make
        const int what = next(20);
        if (what == 0) {
            pick("newgame");
            if (game->dialog()) game->answer(next(4) ? DialogAnswer::Yes : DialogAnswer::No);
        } else if (what == 1) {
            pick("insertcoinmenu");
        } else {
            const auto buttons = buttons_shown();
            auto [sc, b] = buttons[static_cast<std::size_t>(next(static_cast<int>(buttons.size())))];
            game->press(*sc, *b);
            if (game->find(sc->name()) == sc) game->release(*sc, *b);
        }
        wait(next(300));
        ASSERT_GE(m().bank, -0.001f);
        ASSERT_GE(m().credits, -0.001f);
        // every play counted so far was a stake taken (0.05 of each is the house's)
        const int counted = static_cast<int>((m().money_in - in_before) / 0.25f + 0.5f);
        const int paid = static_cast<int>((m().house_take - take_before) / 0.05f + 0.5f);
        ASSERT_LE(counted, paid);
        if (c().start->enabled || m().credits <= 0.10f || game->dialog() || game->find("feature"))
            armed_at = clock.now_ms();
        ASSERT_LT(clock.now_ms() - armed_at, 60000) << "start disarmed for a minute with " << m().credits
                                                    << " credits";
    }
    EXPECT_GT(m().house_take - take_before, 0.05f * 500) << "the run hardly played";
}

}  // namespace
