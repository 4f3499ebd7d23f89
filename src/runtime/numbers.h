// Numbers written as text are read one way everywhere: the data files, the
// state fields by name and the driver's values.
#pragma once
#include <string_view>

namespace scorvix {

// The whole text is one finite decimal number: an optional sign, digits with
// at most one point (".25", "0.25", "25." and "-.5" all read), an optional
// exponent ("1e2"). Blanks, "inf", "nan", hexadecimal and values beyond the
// type's range are refused, and `out` is left as it was. A float is read as a
// float, so a written single reads back bit for bit.
bool read_number(std::string_view text, double& out);
bool read_number(std::string_view text, float& out);

// A whole number from lo to hi, written as above ("3", "+3" and "3.0" read).
bool read_whole(std::string_view text, long long lo, long long hi, long long& out);

}  // namespace scorvix
