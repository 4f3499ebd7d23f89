// gambler: plays the reels plainly, then gambles hi-lo on the feature board
// until the cash ladder's 5.00 rung (or higher) is lit, and takes the cash.
#include "sim/policy.h"

namespace scorvix::sim {

namespace {

constexpr int kTargetRung = 7;  // 5.00

class Gambler : public Player {
public:
    std::string_view name() const override { return "gambler"; }

protected:
    std::optional<Move> board(const View& v, PlayerDice& dice) override {
        const int rung = v.rung_lit();
        if (rung >= kTargetRung || (!v.armed(Button::Hi) && !v.armed(Button::Lo))) {
            for (Button b : {Button::TakeCash, Button::TakeFeature, Button::TakeShots})
                if (v.armed(b)) return Move{b, 300 + dice.next(200)};
            return std::nullopt;
        }
        return gamble(v, 300 + dice.next(300));
    }
};

}  // namespace

std::unique_ptr<Policy> make_gambler() { return std::make_unique<Gambler>(); }

}  // namespace scorvix::sim
