// One script line split into words: blanks separate words, double quotes
// hold a value with spaces ("" is the empty text), # starts a comment.
#pragma once
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace scorvix::script {

// A fault in the script itself; the driver stops with exit code 2.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Word {
    std::string text;
    bool quoted = false;  // written in double quotes
};

// Throws ScriptError for a quote that is never closed.
std::vector<Word> split_line(std::string_view line);

}  // namespace scorvix::script
