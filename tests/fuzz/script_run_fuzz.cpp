// Fuzzes whole scripts: every line goes through the lexer and the driver on
// a tiny budget (at most 16 lines and 3 s of virtual time), against a fresh
// game on the shipped data files. A fault in the script must end as a script
// error; nothing may crash. (Slow: a game is started for every input;
// fuzz_script covers the language itself at full speed.)
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>

#include <unistd.h>

#include "driver.h"
#include "lexer.h"
#include "runtime/numbers.h"

using namespace scorvix::script;
namespace fs = std::filesystem;

namespace {

struct DataFiles {
    fs::path dir;
    std::string game, hscore;
    DataFiles() {
        const fs::path from = SCORVIX_ASSETS_DIR;
        auto slurp = [](const fs::path& p) {
            std::ifstream in(p, std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), {});
        };
        game = slurp(from / "game.dat");
        hscore = slurp(from / "hscore.dat");
        dir = fs::temp_directory_path() / ("scorvix-fuzz-script-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    // Every input starts from the shipped files: an Exit in the last one wrote them.
    void restore() const {
        std::ofstream(dir / "game.dat", std::ios::binary | std::ios::trunc) << game;
        std::ofstream(dir / "hscore.dat", std::ios::binary | std::ios::trunc) << hscore;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const DataFiles files;
    files.restore();
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    std::ostringstream out;
    Driver d(files.dir, 1, out);
    std::int64_t waited = 0;
    int number = 0;
    std::size_t start = 0;
    try {
        while (start <= text.size() && number < 16) {
            std::size_t end = text.find('\n', start);
            if (end == std::string_view::npos) end = text.size();
            const std::string_view line = text.substr(start, end - start);
            start = end + 1;
            ++number;
            // The budget: a wait past 3 s in all is left out.
            const auto words = split_line(line);
            if (!words.empty() && words[0].text == "wait" && words.size() == 2) {
                long long ms = 0;
                if (scorvix::read_whole(words[1].text, 0, 1LL << 40, ms) && waited + ms > 3000)
                    continue;
                waited += ms;
            }
            d.run_line(number, line);
        }
    } catch (const ScriptError&) {
        // the driver stops here with exit code 2
    }
    return 0;
}
