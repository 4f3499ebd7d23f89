// The moves every player makes alike, and the policy list.
#include <cctype>

#include "sim/policy.h"

namespace scorvix::sim {

namespace {

// A player's hand: a short, slightly varying reaction.
int reaction(PlayerDice& dice, int base) { return base + dice.next(base / 2 + 1); }

bool shows(const std::string& text, std::string_view what) { return text.find(what) != std::string::npos; }

}  // namespace

std::optional<Move> Player::next(const View& v, PlayerDice& dice) {
    watching_ = false;
    auto m = decide(v, dice);
    // A choice that waited although a button asks for the player: keep watching.
    if (!m && !watching_) watching_ = asked_;
    return m;
}

std::optional<Move> Player::decide(const View& v, PlayerDice& dice) {
    asked_ = false;
    if (v.message_open()) return std::nullopt;  // the table answers message boxes

    if (v.board_shown()) {
        asked_ = true;
        if (v.armed(Button::Stop)) return board_stop(v, dice);
        if (v.armed(Button::Collect)) return Move{Button::Collect, reaction(dice, 300)};
        if (v.armed(Button::Hi) || v.armed(Button::Lo) || v.armed(Button::TakeCash) ||
            v.armed(Button::TakeFeature) || v.armed(Button::TakeShots))
            return board(v, dice);
        asked_ = false;
        return std::nullopt;
    }

    // The reel skill stops reel 1 on hold 1, then reel 3 on hold 3: their
    // lamps flash the stop picture.
    for (int r : {1, 3})
        if (v.armed(hold_button(r)) && v.hold_shows_stop(r)) return asked_ = true, reel_skill(v, dice, r);

    if (v.armed(Button::Stopper)) return asked_ = true, stopper(v, dice);

    // Nudges on offer: the LED calls them and start waits.
    if (!v.armed(Button::Start) && v.armed(Button::Hold1) && shows(v.led(), "NUDGE") &&
        !shows(v.led(), "SKILL NUDGES") && !shows(v.led(), "RANDOM NUDGES"))
        return asked_ = true, nudge(v, dice);

    // Out of credits: the bank goes onto the credits, a pound a press, once
    // the machine has settled (start armed, or nothing left to wait for).
    if (v.credits_cents() == 0) {
        asked_ = v.bank_cents() >= 100;
        if (v.bank_cents() >= 100 && v.armed(Button::Transfer) && v.now_ms() - transfer_at_ > 1000) {
            transfer_at_ = v.now_ms();
            return Move{Button::Transfer, reaction(dice, 400)};
        }
        return std::nullopt;  // out of money: the game is over
    }
    if (v.armed(Button::Start)) return asked_ = true, ready(v, dice);
    return std::nullopt;  // a sequence runs; start comes back when it ends
}

void Player::new_play() {
    held_this_play_ = 0;
    looked_at_holds_ = false;
}

std::optional<Move> Player::ready(const View&, PlayerDice& dice) { return Move{Button::Start, reaction(dice, 500)}; }

std::optional<Move> Player::stopper(const View&, PlayerDice& dice) {
    return Move{Button::Stopper, reaction(dice, 300)};
}

std::optional<Move> Player::reel_skill(const View&, PlayerDice& dice, int reel) {
    return Move{hold_button(reel), reaction(dice, 300)};
}

std::optional<Move> Player::nudge(const View&, PlayerDice& dice) {
    return Move{hold_button(1 + dice.next(3)), reaction(dice, 300)};
}

std::optional<Move> Player::board_stop(const View&, PlayerDice& dice) { return Move{Button::Stop, reaction(dice, 300)}; }

std::optional<Move> Player::gamble(const View& v, int after_ms) {
    const int d = v.dice_shown();
    if (d == 0) return std::nullopt;
    if (d <= 6 && v.armed(Button::Hi)) return Move{Button::Hi, after_ms};
    if (v.armed(Button::Lo)) return Move{Button::Lo, after_ms};
    if (v.armed(Button::Hi)) return Move{Button::Hi, after_ms};
    return std::nullopt;
}

}  // namespace scorvix::sim

namespace scorvix::sim {

std::unique_ptr<Policy> make_cautious();
std::unique_ptr<Policy> make_gambler();
std::unique_ptr<Policy> make_skilled();
std::unique_ptr<Policy> make_random();

const std::vector<std::string>& policy_names() {
    static const std::vector<std::string> names = {"cautious", "gambler", "skilled", "random"};
    return names;
}

std::unique_ptr<Policy> make_policy(std::string_view name) {
    if (name == "cautious") return make_cautious();
    if (name == "gambler") return make_gambler();
    if (name == "skilled") return make_skilled();
    if (name == "random") return make_random();
    return nullptr;
}

}  // namespace scorvix::sim
