// The sizes of BOOST and NUDGES by the payout percentage, bounds compared in
// single precision.
#include "cabinet_fixture.h"
#include "trail/features.h"

using namespace scorvix;
using namespace scorvix::testing;

namespace {

class TrailBands : public CabinetTest {};

TEST_F(TrailBands, BoostSize) {
    struct Case {
        float payout;
        std::vector<int> draws;  // forced, in the order the rule draws them
        int squares;
    };
    const Case cases[] = {
        {1.0f, {2}, 5},        {50.0f, {3}, 5},       {75.0f, {1}, 5},      // a low payout fills the trail
        {75.5f, {3}, 3},       {80.0f, {5}, 5},       {90.0f, {2}, 2},      // between the bands: the first draw
        {90.1f, {5, 4}, 4},    {95.0f, {5, 1}, 1},    {1000.0f, {3, 2}, 2},  // high: a fresh 1..4
        {0.0f, {4}, 4},        {0.5f, {1}, 1},        {1000.5f, {5}, 5},    // outside every band
    };
    for (const Case& k : cases) {
        m().payout_percent = k.payout;
        random.asked.clear();
        for (int d : k.draws) force({d});
        EXPECT_EQ(boost_size(*game), k.squares) << "payout " << k.payout;
        EXPECT_TRUE(random.forced.empty()) << "payout " << k.payout;
        const std::vector<int> sizes = k.draws.size() == 2 ? std::vector<int>{5, 4} : std::vector<int>{5};
        EXPECT_EQ(random.asked, sizes) << "payout " << k.payout;
    }
}

TEST_F(TrailBands, NudgesCount) {
    struct Case {
        float payout;
        int draw;  // 0: none drawn
        int nudges;
    };
    const Case cases[] = {
        {1.0f, 0, 4},   {69.9f, 0, 4},   {69.95f, 0, 0},   // a gap gives none
        {70.0f, 3, 3},  {84.9f, 1, 1},   {84.95f, 0, 0},
        {85.0f, 0, 1},  {1000.0f, 0, 1}, {1000.5f, 0, 0},
        {0.0f, 0, 0},   {0.5f, 0, 0},
    };
    for (const Case& k : cases) {
        m().payout_percent = k.payout;
        random.asked.clear();
        if (k.draw) force({k.draw});
        EXPECT_EQ(nudges_for_payout(*game), k.nudges) << "payout " << k.payout;
        EXPECT_EQ(random.asked.size(), k.draw ? 1u : 0u) << "payout " << k.payout;
    }
}

}  // namespace
