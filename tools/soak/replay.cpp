/*
 * Builds replay scripts as text. InputLog gathers one script line per input after its seed line.
 * failure_script and pinned_script put the header lines before that log as "# " comments and close
 * it with expect lines that the driver checks.
 */
#include "replay.h"

namespace scorvix::soak {

InputLog::InputLog(std::uint32_t draw_seed) { add("seed " + std::to_string(draw_seed)); }

void InputLog::add(std::string line) {
    text_ += line;
    text_ += '\n';
    ++lines_;
}

void InputLog::replace_last(const std::string& line) {
    // Searching from the character before the final newline finds the end of the line before it.
    // For "seed 1\nwait 500\n" (16 chars) the search starts at 14, finds index 6 and keeps 7
    // chars. With a single line it finds nothing and empties the text. lines_ is left alone, since
    // the count does not change.
    const std::size_t cut = text_.rfind('\n', text_.size() >= 2 ? text_.size() - 2 : 0);
    text_.resize(cut == std::string::npos ? 0 : cut + 1);
    text_ += line;
    text_ += '\n';
}

bool writable(std::string_view value) { return value.find_first_of("\"\r\n") == std::string_view::npos; }

std::string as_value(std::string_view value) { return "\"" + std::string(value) + "\""; }

namespace {

std::string comments(const std::vector<std::string>& header) {
    std::string out;
    for (const auto& h : header) out += "# " + h + "\n";
    return out;
}

}  // namespace

std::string failure_script(const std::vector<std::string>& header, const InputLog& log, const Violation& v) {
    // An empty want is written as a quoted empty string, so the expect line still carries a value.
    return comments(header) + log.text() + "# here " + v.what + "\nexpect " + v.name + " " +
           (v.want.empty() ? "\"\"" : v.want) + "\n";
}

std::string pinned_script(const std::vector<std::string>& header, const InputLog& log, const std::vector<Pin>& pins) {
    std::string out = comments(header) + log.text() + "# the state the run ended in\n";
    for (const Pin& p : pins) {
        // A text pin that as_value cannot quote is left out rather than written as a line the
        // driver would misread.
        if (p.text && !writable(p.value)) continue;
        out += "expect " + p.name + " " + (p.text ? as_value(p.value) : p.value) + "\n";
    }
    return out;
}

}  // namespace scorvix::soak
