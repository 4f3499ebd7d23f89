// random: at random moments presses any button that is armed, at random.
#include "sim/policy.h"

namespace scorvix::sim {

namespace {

class RandomPresser : public Policy {
public:
    std::string_view name() const override { return "random"; }

    std::optional<Move> next(const View& v, PlayerDice& dice) override {
        watching_ = false;
        if (v.message_open()) return std::nullopt;
        Button armed[kButtonCount];
        int n = 0;
        for (int i = 0; i < kButtonCount; ++i)
            if (v.armed(static_cast<Button>(i))) armed[n++] = static_cast<Button>(i);
        if (n == 0) return std::nullopt;
        // Out of credits with no bank to move the game is over; a press on
        // the transfer would only open the "no credits" box.
        const Button b = armed[dice.next(n)];
        if (b == Button::Transfer && v.bank_cents() < 100) {
            watching_ = true;  // another moment, another button
            return std::nullopt;
        }
        return Move{b, 100 + dice.next(1900)};
    }
};

}  // namespace

std::unique_ptr<Policy> make_random() { return std::make_unique<RandomPresser>(); }

}  // namespace scorvix::sim
