/*
 * Writes and reads the item-per-line text format: DatWriter appends each value with CR LF, and
 * DatReader walks a byte view one item at a time. Every typed read goes through raw_item, which
 * cuts out one item, records the line it stands on in item_lines_ and steps past the comma or line
 * end after it. Only the first failure is kept in error_, and raw_item returns nothing once one is
 * stored, so a caller can chain reads and check failed() once at the end. refuse_item uses the
 * recorded lines to blame an item after reading.
 */
#include "runtime/datfile.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "runtime/numbers.h"

namespace scorvix {

std::string single_text(float value) {
    char buf[64];
    // Without a precision, to_chars gives the shortest digits that read back to the same float, in
    // fixed notation.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    // If the conversion fails, end is replaced by buf and the text is empty.
    std::string s(buf, ec == std::errc() ? end : buf);
    if (s == "-0") return "0";
    // .25 rather than 0.25, -.25 rather than -0.25
    if (s.rfind("0.", 0) == 0) s.erase(0, 1);
    else if (s.rfind("-0.", 0) == 0) s.erase(1, 1);
    return s;
}

void DatWriter::single(float value) { out_ += single_text(value) + "\r\n"; }

void DatWriter::integer(std::int16_t value) { out_ += std::to_string(value) + "\r\n"; }

void DatWriter::text(std::string_view value) {
    out_ += '"';
    out_ += value;
    out_ += "\"\r\n";
}

DatReader::DatReader(std::string file_name, std::string_view bytes)
    : file_(std::move(file_name)), in_(bytes) {}

bool DatReader::fail(int line, const std::string& message) {
    // Later messages are dropped, and the result is always false so callers can write "return
    // fail(...)".
    if (error_.empty()) error_ = file_ + ", line " + std::to_string(line) + ": " + message;
    return false;
}

bool DatReader::refuse_item(std::size_t n, const std::string& message) {
    // An n of 0 or past the items read so far blames the current line instead.
    int line = n >= 1 && n <= item_lines_.size() ? item_lines_[n - 1] : line_;
    return fail(line, message);
}

static bool is_blank(char c) { return c == ' ' || c == '\t'; }

// A damaged file may hold a line of any length; the message quotes its start.
static std::string short_quote(std::string_view text) {
    constexpr std::size_t kMax = 40;
    if (text.size() <= kMax) return "\"" + std::string(text) + "\"";
    std::size_t cut = kMax;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // whole UTF-8 characters
    return "\"" + std::string(text.substr(0, cut)) + "...\" (" + std::to_string(text.size()) + " characters)";
}

std::string DatReader::what_line_holds(const std::string& item) const {
    if (!item.empty()) return "the line holds " + short_quote(item);
    // An empty item alone on its line and one between commas get different wording, using
    // blank_line_ from raw_item.
    return blank_line_ ? "the line is empty" : "the item is empty";
}

// CR LF, a lone LF and a lone CR each end one line.
void DatReader::skip_line_end() {
    if (pos_ >= in_.size()) return;
    if (in_[pos_] == '\r') {
        ++pos_;
        if (pos_ < in_.size() && in_[pos_] == '\n') ++pos_;
    } else if (in_[pos_] == '\n') {
        ++pos_;
    } else {
        return;
    }
    // The line count moves only when a line end was actually consumed.
    ++line_;
}

// One item: leading blanks skipped; a quoted item runs to its closing quote;
// an unquoted one to the next comma or line end, so an empty line is an
// empty item on that line. The comma or line end after it is consumed.
std::optional<std::string> DatReader::raw_item(bool& quoted) {
    if (failed()) return std::nullopt;
    // Taken before the blanks are skipped, so an indented item still counts as starting its line.
    bool line_start = pos_ == 0 || in_[pos_ - 1] == '\n' || in_[pos_ - 1] == '\r';
    while (pos_ < in_.size() && is_blank(in_[pos_])) ++pos_;
    item_line_ = line_;
    // The line is recorded even if this item then fails, which keeps refuse_item's numbering in
    // step with the reads.
    item_lines_.push_back(line_);
    if (pos_ >= in_.size()) {
        fail(line_, "the file ends early; more items were expected");
        return std::nullopt;
    }
    std::string item;
    quoted = in_[pos_] == '"';
    if (quoted) {
        std::size_t close = in_.find('"', pos_ + 1);
        std::size_t eol = in_.find_first_of("\r\n", pos_ + 1);
        // The closing quote must be on the same line; the first quote found closes the text, so a
        // text cannot hold a quote.
        if (close == std::string_view::npos || (eol != std::string_view::npos && eol < close)) {
            fail(line_, "a text is missing its closing quote");
            return std::nullopt;
        }
        item = std::string(in_.substr(pos_ + 1, close - pos_ - 1));
        pos_ = close + 1;
    }
    std::size_t stop = in_.find_first_of(",\r\n", pos_);
    if (stop == std::string_view::npos) stop = in_.size();
    std::string_view rest = in_.substr(pos_, stop - pos_);
    if (!quoted) {
        while (!rest.empty() && is_blank(rest.back())) rest.remove_suffix(1);
        item = std::string(rest);
    } else {
        for (char c : rest)
            if (!is_blank(c)) {
                fail(line_, "unexpected text after a closing quote");
                return std::nullopt;
            }
    }
    // Example: "\r\n" on its own gives an empty item with blank_line_ set; ",5" gives an empty
    // first item without it.
    blank_line_ = !quoted && item.empty() && line_start && (stop == in_.size() || in_[stop] != ',');
    pos_ = stop;
    if (pos_ < in_.size() && in_[pos_] == ',') ++pos_;
    else skip_line_end();
    return item;
}

bool DatReader::number(double& out, std::string_view what) {
    bool quoted = false;
    auto item = raw_item(quoted);
    if (!item) return false;
    std::string_view s = *item;
    // The caller's wording is used only for a quoted item; an unreadable unquoted one always gets
    // the generic message.
    if (quoted) return fail(item_line_, what.empty() ? "a number was expected" : std::string(what));
    if (s.empty() || !read_number(s, out))
        return fail(item_line_, "a number was expected but " + what_line_holds(*item));
    return true;
}

bool DatReader::single(float& out) {
    bool quoted = false;
    auto item = raw_item(quoted);
    if (!item) return false;
    float v = 0.0f;
    if (quoted || !read_number(*item, v))
        return fail(item_line_, "a number was expected but " +
                                    (quoted ? "the line holds " + short_quote(*item) : what_line_holds(*item)));
    // out is written only after a successful read.
    out = v;
    return true;
}

bool DatReader::integer(std::int16_t& out) {
    double v = 0;
    if (!number(v, {})) return false;
    // Rounding happens before the range check: 32767.4 gives 32767, but 32767.5 rounds to 32768
    // and is refused.
    double r = std::nearbyint(v);
    if (r < -32768.0 || r > 32767.0)
        return fail(item_line_, "the number is too large for this item");
    out = static_cast<std::int16_t>(r);
    return true;
}

bool DatReader::text(std::string& out) {
    bool quoted = false;
    auto item = raw_item(quoted);
    if (!item) return false;
    if (!quoted) return fail(item_line_, "a text in double quotes was expected but " + what_line_holds(*item));
    out = *item;
    return true;
}

bool DatReader::word(bool& out, std::string_view yes, std::string_view no) {
    std::string w;
    if (!text(w)) return false;
    // The comparison is exact and case-sensitive, and out keeps its value when the word is
    // neither.
    if (w == yes) out = true;
    else if (w == no) out = false;
    else return fail(item_line_, "\"" + std::string(yes) + "\" or \"" + std::string(no) + "\" was expected");
    return true;
}

}  // namespace scorvix
