/*
 * Fills a FieldTable with getter and setter closures that hold references to state variables, so a
 * driver can read and write state by name. Each bind_field overload chooses one type's printed
 * form and the texts it accepts; a setter returns false for text it refuses. Because the closures
 * capture references, the table is only usable while the bound variables are alive.
 * bind_machine_state registers the machine state's members, with arrays going through the header
 * template as NAME[1] to NAME[N-1].
 */
#include "runtime/fields.h"

#include <charconv>
#include <cmath>

#include "runtime/numbers.h"

namespace scorvix {

std::string number_text(double v) {
    char buf[64];
    // Shortest round-trip digits in fixed notation; unlike single_text the zero before the point
    // stays, so 0.25 prints "0.25".
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    return std::string(buf, ec == std::errc() ? end : buf);
}

// A separate float overload prints float digits, so 0.1f gives "0.1" rather than the longer text
// of its value widened to double.
std::string number_text(float v) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    return std::string(buf, ec == std::errc() ? end : buf);
}

static bool parse_number(std::string_view s, double& out) { return read_number(s, out); }

void bind_field(FieldTable& t, const std::string& name, float& v) {
    // Assignment through operator[] replaces any field already bound under the same name, so the
    // last binding wins.
    t[name] = {[&v] { return number_text(v); },
               [&v](std::string_view s) {
                   return read_number(s, v);  // refuses nan and inf
               }};
}

void bind_field(FieldTable& t, const std::string& name, std::int16_t& v) {
    t[name] = {[&v] { return std::to_string(v); },
               [&v](std::string_view s) {
                   double d = 0;
                   // The range is checked before rounding: 32767.4 is accepted and stored as
                   // 32767, while 32767.6 and -32768.4 are refused.
                   if (!parse_number(s, d) || d < -32768 || d > 32767) return false;
                   v = static_cast<std::int16_t>(std::nearbyint(d));
                   return true;
               }};
}

void bind_field(FieldTable& t, const std::string& name, int& v) {
    t[name] = {[&v] { return std::to_string(v); },
               [&v](std::string_view s) {
                   double d = 0;
                   // Magnitudes above 2e9 are refused before the cast; anything inside is rounded
                   // to the nearest whole number.
                   if (!parse_number(s, d) || std::fabs(d) > 2e9) return false;
                   v = static_cast<int>(std::nearbyint(d));
                   return true;
               }};
}

void bind_field(FieldTable& t, const std::string& name, bool& v) {
    t[name] = {[&v] { return std::string(v ? "true" : "false"); },
               [&v](std::string_view s) {
                   // "1" and "0" are accepted as input, but the getter only ever prints "true" or
                   // "false".
                   if (s == "true" || s == "1") v = true;
                   else if (s == "false" || s == "0") v = false;
                   else return false;
                   return true;
               }};
}

void bind_field(FieldTable& t, const std::string& name, std::string& v) {
    // Any text is accepted; the trailing true marks the field as text, as it also does for
    // directions and flags.
    t[name] = {[&v] { return v; },
               [&v](std::string_view s) {
                   v = s;
                   return true;
               },
               true};
}

void bind_field(FieldTable& t, const std::string& name, Direction& v) {
    // Only the exact lowercase words are accepted, and any other text leaves the direction
    // unchanged.
    t[name] = {[&v] { return std::string(v == Direction::Up ? "up" : "down"); },
               [&v](std::string_view s) {
                   if (s == "up") v = Direction::Up;
                   else if (s == "down") v = Direction::Down;
                   else return false;
                   return true;
               },
               true};
}

void bind_flag(FieldTable& t, const std::string& name, bool& v, FlagWords words) {
    // The word pair is captured by value, while the flag itself is captured by reference.
    t[name] = {[&v, words] { return std::string(flag_word(v, words)); },
               [&v, words](std::string_view s) { return flag_from_word(s, words, v); }, true};
}

void bind_machine_state(FieldTable& t, MachineState& m) {
    bind(t, "credits", m.credits);
    bind(t, "bank", m.bank);
    bind(t, "win", m.win);
    bind(t, "money_in", m.money_in);
    bind(t, "money_out", m.money_out);
    bind(t, "payout_percent", m.payout_percent);
    bind(t, "last_win", m.last_win);
    bind(t, "cash_float", m.cash_float);
    bind(t, "cash_box", m.cash_box);
    bind(t, "main_fund", m.main_fund);
    bind(t, "reserve_fund", m.reserve_fund);
    bind(t, "house_take", m.house_take);
    bind(t, "cash_pot", m.cash_pot);
    bind(t, "reel_pos", m.reel_pos);
    bind(t, "line_symbol", m.line_symbol);
    bind_flag(t, "sound", m.sound, kOnOff);
    bind_flag(t, "flash_logo", m.flash_logo, kYesNo);
    bind(t, "reelspin_mode", m.reelspin_mode);
    bind(t, "display_colour", m.display_colour);
    bind(t, "nudges", m.nudges);
    bind(t, "award_name", m.award_name);
    bind(t, "bonus_cash", m.bonus_cash);
    bind(t, "belt_counter", m.belt_counter);
    bind_flag(t, "pickawin_flag", m.pickawin_flag, kYesNo);
    bind(t, "pickawin_count", m.pickawin_count);
    bind(t, "pickawin_target", m.pickawin_target);
    bind(t, "winspins_left", m.winspins_left);
    bind(t, "streak_total", m.streak_total);
    bind_flag(t, "invincible", m.invincible, kYesNo);
    bind(t, "fastcash_direction", m.fastcash_direction);
    bind(t, "version_text", m.version_text);
    bind(t, "hiscore_value", m.hiscore_value);
    bind(t, "hiscore_name", m.hiscore_name);
    bind(t, "new_score", m.new_score);
    bind(t, "exiting", m.exiting);
}

}  // namespace scorvix
