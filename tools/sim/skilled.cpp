// skilled: watches the hold lamps and holds a pair on the line, spends
// nudges where the reel guide shows they complete a paying line, stops the
// lamp games when the lamps show the best a player could catch, and on the
// feature board gambles only on good odds and stops the bonus shock on a
// good face. A hand takes kReaction to answer what the eye sees, so what
// changes faster at random (the bonus names, the shock's faces, the
// stopper's jumps) cannot be picked; what runs in a fixed order (the trail
// runner, the nudge count, the repeat flip, reel 3 of the reel skill, the
// favoured shock's faces) is timed a step ahead, as a practised player does.
#include <algorithm>
#include <array>

#include "cabinet/paytable.h"
#include "cabinet/reel_band.h"
#include "sim/policy.h"

namespace scorvix::sim {

namespace {

constexpr int kLookAtHoldsMs = 800;  // one flash of the hold lamps
constexpr int kReaction = 200;       // from seeing to pressing
constexpr int kPatienceMs = 4000;    // how long a player waits for a good moment

bool shows(const std::string& text, std::string_view what) { return text.find(what) != std::string::npos; }

// The band stop `k` stops below `stop` (a nudge moves a reel one stop down).
int stop_below(int stop, int k) { return (stop - 1 - k % 16 + 16) % 16 + 1; }

class Skilled : public Player {
public:
    std::string_view name() const override { return "skilled"; }

    void new_play() override {
        Player::new_play();
        held_ = {};
        holds_seen_ = false;
        nudges_ = 0;
        last_led_.clear();
    }

protected:
    std::optional<Move> ready(const View& v, PlayerDice& dice) override {
        const std::int64_t now = v.now_ms();
        if (ready_at_ < 0 || now - ready_at_ > 60000) ready_at_ = now;
        for (int r = 1; r <= 3; ++r) holds_seen_ = holds_seen_ || v.hold_lamp_lit(r);
        if (!holds_seen_ && now - ready_at_ < kLookAtHoldsMs) return std::nullopt;
        if (holds_seen_ && !v.challenge_seen) {
            const int pair = pair_on_line(v);
            for (int r = 1; r <= 3; ++r)
                if ((pair >> r & 1) && !held_[r]) {
                    held_[r] = true;
                    return Move{hold_button(r), 250 + dice.next(150)};
                }
        }
        ready_at_ = -1;
        return Move{Button::Start, 300 + dice.next(200)};
    }

    std::optional<Move> stopper(const View& v, PlayerDice& dice) override {
        const std::int64_t waited = since(v, stopper_at_);
        const std::string& led = v.led();
        const bool led_moved = led != stopper_led_ && !stopper_led_.empty();
        stopper_led_ = led;
        auto press = [&](int after) {
            stopper_at_ = -1;
            stopper_led_.clear();
            return Move{Button::Stopper, after + dice.next(40)};
        };
        // the repeat flip alternates every 100 ms: YES again two flips on
        if (shows(led, "REPEAT CHANCE")) return led.starts_with("YES") || waited > kPatienceMs ? std::optional(press(250)) : std::nullopt;
        // the skill nudge count steps 1, 2, 3, 4 every 120 ms: 4 comes next
        if (shows(led, "SKILL NUDGES")) return v.nudge_lamps() == 3 || waited > kPatienceMs ? std::optional(press(180)) : std::nullopt;
        // names or counts changing at random faster than a hand: no choice
        if (led_moved || shows(led, "RANDOM NUDGES") || shows(led, "STOPPER")) return press(kReaction);
        // the trail's lamp games: square 9 while it stands, or a step ahead
        // of the runner that climbs one square every 220 ms
        const int top = v.trail_top();
        if (top == 9) return press(kReaction);
        if (top == 8 && !v.trail_lit(7)) return press(300);
        if (waited > kPatienceMs || !shows(led, "*")) return press(kReaction);
        return std::nullopt;
    }

    std::optional<Move> reel_skill(const View& v, PlayerDice& dice, int reel) override {
        if (reel == 1) return Move{Button::Hold1, kReaction + dice.next(100)};
        // reel 3 steps one stop down every 200 ms: press as the match comes
        const ReelWindow r3 = v.reel(3);
        const bool match_next = r3.stop != 0 && reel_stop(stop_below(r3.stop, 1)).symbol == v.reel(1).line_symbol;
        if (match_next || since(v, skill_at_) > kPatienceMs) {
            skill_at_ = -1;
            return Move{Button::Hold3, match_next ? 250 : kReaction};
        }
        return std::nullopt;
    }

    std::optional<Move> nudge(const View& v, PlayerDice& dice) override {
        const std::string& led = v.led();
        if (led != last_led_) {
            last_led_ = led;
            if (const auto at = led.find("YOU HAVE "); at != std::string::npos) nudges_ = led[at + 9] - '0';
        }
        // The reel whose nudges make the best paying line, nudged once.
        int best_reel = 0;
        float best = 0.0f;
        ReelWindow w[4] = {{}, v.reel(1), v.reel(2), v.reel(3)};
        for (int r = 1; r <= 3; ++r)
            for (int k = 1; k <= std::max(nudges_, 1) && w[r].stop; ++k) {
                std::string_view s[4] = {{}, w[1].line_symbol, w[2].line_symbol, w[3].line_symbol};
                s[r] = reel_stop(stop_below(w[r].stop, k)).symbol;
                const float p = line_prize(s[1], s[2], s[3]);
                if (p > best) best = p, best_reel = r;
            }
        if (nudges_ > 0) --nudges_;
        return Move{hold_button(best_reel ? best_reel : 1), 250 + dice.next(150)};
    }

    std::optional<Move> board(const View& v, PlayerDice& dice) override {
        const int d = v.dice_shown();
        const int rung = v.rung_lit();
        const int odds = std::max(12 - d, d - 1);  // winning numbers of the better guess, of 11
        if (d == 0) return std::nullopt;
        if (rung >= 8 || odds <= 6 || (!v.armed(Button::Hi) && !v.armed(Button::Lo))) {
            for (Button b : {Button::TakeCash, Button::TakeFeature, Button::TakeShots})
                if (v.armed(b)) return Move{b, 300 + dice.next(200)};
            return std::nullopt;
        }
        return gamble(v, 300 + dice.next(200));
    }

    std::optional<Move> board_stop(const View& v, PlayerDice& dice) override {
        const std::int64_t waited = since(v, stop_at_);
        const int face = v.shock_face();
        auto press = [&](int after) {
            stop_at_ = -1;
            last_face_ = 0;
            return Move{Button::Stop, after + dice.next(40)};
        };
        if (face != 0) {
            // the favoured game's faces come 1, 2, 3, 4, 5 every 500 ms: NO LOSE
            // follows 4; the ordinary faces change at random every 80 ms
            if (last_face_ == 0) {  // one more look tells the two apart
                last_face_ = face;
                return std::nullopt;
            }
            const bool in_order = face == last_face_ % 5 + 1;
            last_face_ = face;
            if (in_order) return face == 4 || waited > kPatienceMs ? std::optional(press(600)) : std::nullopt;
            return press(kReaction);
        }
        // fast cash and the shots: the light high on the cash ladder
        if (v.cash_rung_lit(7) || v.cash_rung_lit(8) || v.cash_rung_lit(9) || v.cash_rung_lit(10) ||
            waited > kPatienceMs)
            return press(kReaction);
        return std::nullopt;
    }

private:
    // The reels (bit r) that show the same symbol on the line as another.
    static int pair_on_line(const View& v) {
        const ReelWindow a = v.reel(1), b = v.reel(2), c = v.reel(3);
        if (!a.stop || !b.stop || !c.stop) return 0;
        if (a.line_symbol == b.line_symbol) return 0b0110;
        if (a.line_symbol == c.line_symbol) return 0b1010;
        if (b.line_symbol == c.line_symbol) return 0b1100;
        return 0;
    }
    // ms since the moment kept in `at` (which the first call sets).
    static std::int64_t since(const View& v, std::int64_t& at) {
        if (at < 0 || v.now_ms() - at > 60000) at = v.now_ms();
        return v.now_ms() - at;
    }

    std::array<bool, 4> held_{};
    bool holds_seen_ = false;
    int nudges_ = 0;
    std::string last_led_, stopper_led_;
    int last_face_ = 0;
    std::int64_t ready_at_ = -1, stopper_at_ = -1, skill_at_ = -1, stop_at_ = -1;
};

}  // namespace

std::unique_ptr<Policy> make_skilled() { return std::make_unique<Skilled>(); }

}  // namespace scorvix::sim
