// cautious: never holds, spends nudges on the first reel, stops whatever
// runs as soon as it can and takes the cash on the feature board at once.
#include "sim/policy.h"

namespace scorvix::sim {

namespace {

class Cautious : public Player {
public:
    std::string_view name() const override { return "cautious"; }

protected:
    std::optional<Move> nudge(const View&, PlayerDice& dice) override {
        return Move{Button::Hold1, 300 + dice.next(150)};
    }
    std::optional<Move> board(const View& v, PlayerDice& dice) override {
        if (v.armed(Button::TakeCash)) return Move{Button::TakeCash, 400 + dice.next(200)};
        // on another ladder (an exchange took the player there): its prize
        for (Button b : {Button::TakeFeature, Button::TakeShots})
            if (v.armed(b)) return Move{b, 400 + dice.next(200)};
        return gamble(v, 400);
    }
};

}  // namespace

std::unique_ptr<Policy> make_cautious() { return std::make_unique<Cautious>(); }

}  // namespace scorvix::sim
