// A player policy: what a player does next, seen through the View only.
// Each policy is one small file; the moves every player makes alike (start,
// the transfer of the bank, spending nudges, answering the stopper) live in
// the shared Player base, and a policy overrides the choices it makes its own.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sim/view.h"

namespace scorvix::sim {

// The policy's own choices (never the game's draws, which stay in order).
struct PlayerDice {
    std::uint64_t s;
    // 0 .. n-1
    int next(int n) {
        s += 0x9e3779b97f4a7c15ULL;
        std::uint64_t z = s;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        z ^= z >> 31;
        return static_cast<int>((z >> 33) % static_cast<std::uint64_t>(n));
    }
};

// A press and how long the player takes to make it.
struct Move {
    Button button;
    int after_ms = 0;
};

class Policy {
public:
    virtual ~Policy() = default;
    virtual std::string_view name() const = 0;
    // Called after every tick and every press; the move, if any, is made
    // `after_ms` later (a press on a button disarmed meanwhile is ignored).
    virtual std::optional<Move> next(const View& v, PlayerDice& dice) = 0;
    // The play is over and the player starts another: forget what it was.
    virtual void new_play() {}
    // After no move: true while the player watches for a moment (a lamp, a
    // face, a name), false when nothing is asked of the player until the
    // buttons, the LED line or the money change.
    bool watching() const { return watching_; }

protected:
    bool watching_ = false;
};

// The moves all sensible players share.
class Player : public Policy {
public:
    std::optional<Move> next(const View& v, PlayerDice& dice) override;
    void new_play() override;

protected:
    std::optional<Move> decide(const View& v, PlayerDice& dice);
    bool asked_ = false;  // a button waits for this player's choice

    // The choices a policy makes its own; each returns no move for "wait".
    // Holds offered and start armed: hold, or press start.
    virtual std::optional<Move> ready(const View& v, PlayerDice& dice);
    // The stopper is armed on the cabinet (a shuffle, a lamp game, a runner).
    virtual std::optional<Move> stopper(const View& v, PlayerDice& dice);
    // The reel skill waits for hold 1 (reel 1 spins) or hold 3 (reel 3 steps).
    virtual std::optional<Move> reel_skill(const View& v, PlayerDice& dice, int reel);
    // Nudges to spend: which reel.
    virtual std::optional<Move> nudge(const View& v, PlayerDice& dice);
    // The board waits for a gamble or a take.
    virtual std::optional<Move> board(const View& v, PlayerDice& dice) = 0;
    // The board's stop button is armed (bonus shock, fast cash, shots).
    virtual std::optional<Move> board_stop(const View& v, PlayerDice& dice);

    // Hi when the dice shows a low number, lo when it shows a high one.
    static std::optional<Move> gamble(const View& v, int after_ms);

    int held_this_play_ = 0;   // holds pressed since the start press
    bool looked_at_holds_ = false;
    std::int64_t transfer_at_ = -1000000;  // the last transfer press
};

std::unique_ptr<Policy> make_policy(std::string_view name);
// The names make_policy knows, in the order the help lists them.
const std::vector<std::string>& policy_names();

}  // namespace scorvix::sim
