// What must hold after every event of a soak: money is conserved and stays
// on the cent grid, counters and lamps stay in their ranges, and a player
// with money to play is never left without a button that leads on.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace scorvix {
class Game;
}

namespace scorvix::soak {

// A broken invariant, and the expectation a replay script checks to show
// it: `expect NAME WANT` fails on the broken run.
struct Violation {
    std::string what;  // in the player's words
    std::string name;  // a driver NAME
    std::string want;  // the value the invariant asks for
};

// The money and the counters as they stood after one event, in cents.
struct Snapshot {
    std::int64_t credits = 0, bank = 0, win = 0;
    std::int64_t money_in = 0, money_out = 0;
    std::int64_t cash_float = 0, cash_box = 0, house_take = 0, funds = 0;
    std::int64_t new_score = 0;
    int exiting = 0;
    bool repeat_award = false;  // a win streak or jackpot: its repeat chance costs 0.25
    bool board = false;         // the feature board is loaded: its gamble moves the win meter
    bool award = false;         // an award plays on the reels: each pick or belt sets the prize anew
};

// Whole cents of an amount that the invariants require to lie on the grid.
std::int64_t cents(float amount);
bool on_grid(float amount);
// Cents as the driver prints money: 4.75, -0.20, 0.05.
std::string money_word(std::int64_t cents);

// After how long without a button that leads on a player with money is
// stuck. The longest sequence that arms nothing (a jackpot on the board
// paid onto the bank) takes well under half a minute.
constexpr std::int64_t kStuckAfterMs = 120'000;

class Checker {
public:
    // Takes the state as it stands as the starting point.
    void reset(Game& g, std::int64_t now_ms);
    // Checks one event (a tick or a player's input); `new_game_input` is
    // true for the inputs that may start a new game: "New", the Yes to its
    // question, a hold press (the hidden hold sequence). Returns the first
    // broken invariant.
    std::optional<Violation> after_event(Game& g, std::int64_t now_ms, bool new_game_input);
    // When the program has ended: no prize is left behind in the win meter.
    std::optional<Violation> at_exit(Game& g);

    // Figures for the report.
    std::int64_t longest_unarmed_ms = 0;
    std::int64_t pay_steps = 0, transfers = 0, stakes = 0, repeat_stakes = 0, resets = 0;

private:
    std::optional<Violation> money(Game& g, const Snapshot& now, bool new_game_input);
    std::optional<Violation> ranges(Game& g);
    std::optional<Violation> soft_lock(Game& g, std::int64_t now_ms);

    Snapshot last_;
    std::int64_t armed_at_ms_ = 0;
};

// Snapshot of the money as it stands.
Snapshot take_snapshot(Game& g);
// Whether some armed button, an open message box or the name entry lets a
// player lead on from here.
bool leads_on(Game& g);

}  // namespace scorvix::soak
