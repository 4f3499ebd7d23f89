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
