/*
 * Scans the line left to right, skipping blanks. Each word is built from runs of plain characters
 * and quoted parts glued together, so a"b c"d is the single word ab cd, marked quoted. A # outside
 * quotes ends the line. A quote with no partner throws.
 */
#include "lexer.h"

namespace scorvix::script {

std::vector<Word> split_line(std::string_view line) {
    std::vector<Word> words;
    std::size_t i = 0;
    const std::size_t n = line.size();
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (i < n) {
        if (blank(line[i])) {
            ++i;
            continue;
        }
        // A # at the start of a word is a comment; one inside quotes is kept.
        if (line[i] == '#') break;
        Word w;
        // A word runs to the next blank outside quotes; quoted parts keep
        // their blanks and any '#'.
        while (i < n && !blank(line[i]) && line[i] != '#') {
            if (line[i] == '"') {
                const std::size_t close = line.find('"', i + 1);
                if (close == std::string_view::npos) throw ScriptError("a quoted value has no closing quote");
                // The quote marks themselves are dropped, so "" adds nothing but still sets
                // quoted.
                w.text.append(line.substr(i + 1, close - i - 1));
                w.quoted = true;
                i = close + 1;
            } else {
                w.text += line[i++];
            }
        }
        words.push_back(std::move(w));
    }
    return words;
}

}  // namespace scorvix::script
