// Tables read by a step or a count: every value reads an entry, the nearest
// valid one when it is out of range, and 0 keeps its own meaning where the
// table has one.
#include <gtest/gtest.h>

#include <string>

#include "cabinet/nudges.h"
#include "runtime/machine_state.h"

using namespace scorvix;

TEST(StepTables, NudgeIndicatorPictures) {
    struct Case {
        int n;
        const char* held;
        const char* count;
    };
    const Case cases[] = {
        {-3, "nudge0", "nudge0"}, {0, "nudge0", "nudge0"},       {1, "nudge1", "nudge1"},
        {2, "nudge12", "nudge2"}, {4, "nudge1234", "nudge4"}, {9, "nudge1234", "nudge4"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(std::string(held_image(c.n)), c.held) << c.n;
        EXPECT_EQ(std::string(count_image(c.n)), c.count) << c.n;
    }
}

TEST(StepTables, NearestIndex) {
    static_assert(clamp_index(0, 16) == 1 && clamp_index(17, 16) == 16 && clamp_index(5, 16) == 5);
    static_assert(nearest_index(-1, 0, 4) == 0 && nearest_index(0, 0, 4) == 0 && nearest_index(7, 0, 4) == 4);
}
