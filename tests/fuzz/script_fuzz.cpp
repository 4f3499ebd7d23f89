// Fuzzes the driver's script language at full speed: every line goes
// through the lexer, the checks every command makes of its words (counts,
// whole numbers, quoted values) and, for the commands that only read
// (print, expect, expect-has), the resolution of its NAME against a game
// started once. A fault in a line must end as a script error; nothing may
// crash. Commands that change the run are only checked, not run: those are
// fuzz_script_run's.
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>

#include "data_folder.h"
#include "driver.h"
#include "lexer.h"

using namespace scorvix::script;

namespace {

struct Shared {
    DataFolder data = DataFolder::temporary();
    std::ostringstream out;
    Driver driver{data.path(), 1, out};
    Shared() { driver.run_line(1, "wait 1000"); }  // the cabinet is up
};

bool reads_only(const std::vector<Word>& w) {
    const std::string& c = w[0].text;
    return c == "print" || c == "expect" || c == "expect-has";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Shared shared;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::size_t start = 0;
    int number = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++number;
        try {
            const auto words = split_line(line);
            if (!words.empty() && reads_only(words)) shared.driver.run_line(number, line);
        } catch (const ScriptError&) {
        }
        // `cues` empties its record; reading it is all the state reading changes
    }
    if (shared.out.tellp() > (1 << 20)) shared.out.str({});
    return 0;
}
