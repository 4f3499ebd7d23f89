// Money moved by the cabinet's own timers stays exactly on the cent grid.
#include "cabinet_fixture.h"

using namespace scorvix;
using namespace scorvix::testing;

namespace {

class CabinetMoney : public CabinetTest {};

}  // namespace

TEST_F(CabinetMoney, PrizePaidThenTransferredBackIsExact) {
    quiet();
    m().win = 5.0f;
    c().wintobank->enable();
    wait(5000);
    ASSERT_FALSE(c().wintobank->enabled);
    EXPECT_EQ(m().bank, 5.0f);
    EXPECT_EQ(m().win, 0.0f);
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(press(c().transfer));
        wait(300);
    }
    EXPECT_EQ(m().bank, 0.0f);
    EXPECT_EQ(m().credits, 15.0f);
}
