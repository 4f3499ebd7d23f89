// The line-oriented comma-separated text format of game.dat and hscore.dat.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scorvix {

// Writes one item per line, each followed by CR LF.
class DatWriter {
public:
    void single(float value);
    void integer(std::int16_t value);
    void text(std::string_view value);
    const std::string& bytes() const { return out_; }

private:
    std::string out_;
};

// Shortest decimal text that reads back to the same single bit for bit,
// with no zero before the point (.25, -.5, 80, 1234.56).
std::string single_text(float value);

// Reads items one at a time; the first problem is kept as a message that
// names the file and the line. Every item stands on its own line or after a
// comma; CR LF, a lone LF and a lone CR each end a line.
class DatReader {
public:
    DatReader(std::string file_name, std::string_view bytes);

    bool single(float& out);
    bool integer(std::int16_t& out);
    bool text(std::string& out);
    // A quoted flag word: `yes` gives true, `no` false; any other word fails.
    bool word(bool& out, std::string_view yes, std::string_view no);

    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }

    // Refuses the n-th item read (from 1) for a reason found after reading,
    // naming the line it stands on.
    bool refuse_item(std::size_t n, const std::string& message);

private:
    std::optional<std::string> raw_item(bool& quoted);
    void skip_line_end();
    std::string what_line_holds(const std::string& item) const;
    bool number(double& out, std::string_view what);
    bool fail(int line, const std::string& message);

    std::string file_;
    std::string_view in_;
    std::size_t pos_ = 0;
    int line_ = 1;
    int item_line_ = 1;
    bool blank_line_ = false;  // the last item stood alone on an empty line
    std::vector<int> item_lines_;
    std::string error_;
};

}  // namespace scorvix
