// Names for state fields, so the driver can set, print and check them by the
// names the rules use.
#pragma once
#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "runtime/machine_state.h"

namespace scorvix {

struct Field {
    std::function<std::string()> get;               // printed form, texts unquoted
    std::function<bool(std::string_view)> set;      // false: not a valid value
    bool is_text = false;
};

using FieldTable = std::map<std::string, Field, std::less<>>;

std::string number_text(double v);
std::string number_text(float v);

void bind_field(FieldTable& t, const std::string& name, float& v);
void bind_field(FieldTable& t, const std::string& name, std::int16_t& v);
void bind_field(FieldTable& t, const std::string& name, int& v);
void bind_field(FieldTable& t, const std::string& name, bool& v);
void bind_field(FieldTable& t, const std::string& name, std::string& v);
void bind_field(FieldTable& t, const std::string& name, Direction& v);
// A flag read and printed as its two words (a text, as the rules keep it).
void bind_flag(FieldTable& t, const std::string& name, bool& v, FlagWords words);

template <typename T, std::size_t N>
void bind_field(FieldTable& t, const std::string& name, std::array<T, N>& a) {
    for (std::size_t i = 1; i < N; ++i) bind_field(t, name + "[" + std::to_string(i) + "]", a[i]);
}

// Binds a field (an array binds NAME[1] .. NAME[N-1]). A FieldTable is a
// std::map, so an unqualified call also finds std::bind by argument-dependent
// lookup, which would take the call and bind nothing; this template is more
// specialised than std::bind and so always wins.
template <typename Name, typename T>
    requires std::convertible_to<Name, std::string>
void bind(FieldTable& t, Name&& name, T& v) {
    bind_field(t, std::string(std::forward<Name>(name)), v);
}

// Every field of the machine state under its own name.
void bind_machine_state(FieldTable& t, MachineState& m);

}  // namespace scorvix
