// The one record of everything more than one screen reads or writes.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace scorvix {

// Arrays are indexed from 1, as the rules index them; element 0 is unused.
template <typename T, std::size_t N>
using Array1 = std::array<T, N + 1>;

// Every step table and stop table is read at the nearest valid index: a
// stored reel stop of 0 or 17, or a step counter another sequence (or the
// driver) left out of range, must never read outside a table.
constexpr int nearest_index(int i, int lo, int hi) { return i < lo ? lo : i > hi ? hi : i; }
// A table of 1..n (entry 0 unused).
constexpr int clamp_index(int i, int n) { return nearest_index(i, 1, n); }

// The two words a flag is spelt with by the rules, in the data files and
// the driver; inside the game a flag is a bool.
struct FlagWords {
    std::string_view yes, no;
};
inline constexpr FlagWords kOnOff{"on", "off"}, kYesNo{"yes", "no"}, kTrueFalse{"true", "false"};

constexpr std::string_view flag_word(bool v, FlagWords w) { return v ? w.yes : w.no; }
// False when the word is neither of the two (the words are exact lower case).
constexpr bool flag_from_word(std::string_view s, FlagWords w, bool& out) {
    if (s == w.yes) out = true;
    else if (s == w.no) out = false;
    else return false;
    return true;
}

enum class Direction { Up, Down };  // "up" / "down"

struct MachineState {
    // money meters (not saved)
    float credits = 0.0f;
    float bank = 0.0f;
    float win = 0.0f;

    // accounting (game.dat)
    float money_in = 0.0f;
    float money_out = 0.0f;
    float payout_percent = 0.0f;
    float last_win = 0.0f;
    float cash_float = 0.0f;
    float cash_box = 0.0f;
    float main_fund = 0.0f;
    float reserve_fund = 0.0f;
    float house_take = 0.0f;
    float cash_pot = 0.0f;

    // reels
    Array1<std::int16_t, 3> reel_pos{0, 1, 1, 1};
    Array1<std::string, 3> line_symbol{"", "cherry", "cherry", "cherry"};

    // options (game.dat)
    bool sound = true;       // "on" / "off"
    bool flash_logo = true;  // "yes" / "no"
    std::int16_t reelspin_mode = 1;
    std::int16_t display_colour = 1;

    // play state shared between screens
    std::int16_t nudges = 0;
    std::string award_name;
    float bonus_cash = 0.0f;
    float belt_counter = 0.0f;
    bool pickawin_flag = false;  // "yes" / "no"
    std::int16_t pickawin_count = 0;
    std::int16_t pickawin_target = 0;
    std::int16_t winspins_left = 0;
    float streak_total = 0.0f;
    bool invincible = false;  // "yes" / "no"
    Direction fastcash_direction = Direction::Up;
    std::string version_text;

    // high-score table (hscore.dat)
    Array1<std::int16_t, 10> hiscore_value{};
    Array1<std::string, 10> hiscore_name{};
    float new_score = 0.0f;
    std::int16_t exiting = 0;
};

}  // namespace scorvix
