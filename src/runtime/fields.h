// Names for state fields, so the driver can set, print and check them by the
// names the rules use.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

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

void bind(FieldTable& t, const std::string& name, float& v);
void bind(FieldTable& t, const std::string& name, std::int16_t& v);
void bind(FieldTable& t, const std::string& name, int& v);
void bind(FieldTable& t, const std::string& name, bool& v);
void bind(FieldTable& t, const std::string& name, std::string& v);

template <typename T, std::size_t N>
void bind(FieldTable& t, const std::string& name, std::array<T, N>& a) {
    for (std::size_t i = 1; i < N; ++i) bind(t, name + "[" + std::to_string(i) + "]", a[i]);
}

// Every field of the machine state under its own name.
void bind_machine_state(FieldTable& t, MachineState& m);

}  // namespace scorvix
