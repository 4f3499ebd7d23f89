// The replay script of a soak: the input log of one run in the driver's own
// command language, ending in the expectation that shows what broke (or, for
// a run that held, what the state was), so scorvix-script replays it exactly.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "invariants.h"

namespace scorvix::soak {

// One run's input, as script lines. The first line seeds the draws; the
// program starts with the first command after it, as in the driver.
class InputLog {
public:
    explicit InputLog(std::uint32_t draw_seed);
    void add(std::string line);
    void replace_last(const std::string& line);
    const std::string& text() const { return text_; }
    std::size_t lines() const { return lines_; }

private:
    std::string text_;
    std::size_t lines_ = 0;
};

// A text the driver reads back as this very value: in double quotes. A
// value holding a double quote or a line break cannot be written.
bool writable(std::string_view value);
std::string as_value(std::string_view value);

// The script that replays a broken run: the header as comments, the log,
// and the failing expectation.
std::string failure_script(const std::vector<std::string>& header, const InputLog& log, const Violation& v);

// The expectations that pin a state: NAME and its printed value.
struct Pin {
    std::string name, value;
    bool text = false;
};
std::string pinned_script(const std::vector<std::string>& header, const InputLog& log, const std::vector<Pin>& pins);

}  // namespace scorvix::soak
