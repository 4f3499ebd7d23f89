/*
 * Reads number text with std::from_chars in general format. A leading plus is stripped by hand,
 * because from_chars accepts only a minus. The double and float readers share one template, so a
 * float is parsed at float precision.
 */
#include "runtime/numbers.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace scorvix {

namespace {

template <typename T>
bool read_as(std::string_view s, T& out) {
    // from_chars takes a minus sign but not a plus; one sign only
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        // After the stripped plus a second sign is refused, so "+-5" and "++5" fail instead of
        // reading as -5 or another number.
        if (!s.empty() && (s.front() == '+' || s.front() == '-')) return false;
    }
    T v{};
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    // Trailing text ("1x"), a range error, or an infinite or NaN result all refuse the text and
    // leave out unchanged.
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

}  // namespace

bool read_number(std::string_view text, double& out) { return read_as(text, out); }

bool read_number(std::string_view text, float& out) { return read_as(text, out); }

bool read_whole(std::string_view text, long long lo, long long hi, long long& out) {
    double d = 0;
    // "3.0" passes because it equals its floor, while "3.5" fails; the bounds are compared as
    // doubles.
    if (!read_number(text, d) || d != std::floor(d) || d < static_cast<double>(lo) || d > static_cast<double>(hi))
        return false;
    out = static_cast<long long>(d);
    return true;
}

}  // namespace scorvix
