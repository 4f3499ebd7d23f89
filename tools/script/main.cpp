// scorvix-script [--data DIR] [--seed N] [SCRIPT]: runs the game core on a
// virtual clock from a script (or standard input) and checks what it shows.
// Exit code: 0 all expectations held, 1 one failed, 2 a fault in the script.
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "data_folder.h"
#include "driver.h"
#include "runtime/numbers.h"

using namespace scorvix::script;

namespace {

int usage() {
    std::cerr << "usage: scorvix-script [--data DIR] [--seed N] [SCRIPT]\n";
    return 2;
}

struct Options {
    std::optional<std::filesystem::path> data;
    std::uint32_t seed = 1;  // fixed, so a run is repeatable
    std::optional<std::string> script;
};

bool parse_args(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // --data or --seed given as the last argument has no value and falls through to the "--"
        // branch, which is a usage error.
        if ((a == "--data" || a == "--seed") && i + 1 < argc) {
            const std::string v = argv[++i];
            if (a == "--data") {
                o.data = v;
            } else {
                long long s = 0;
                if (!scorvix::read_whole(v, 0, 0xFFFFFFFFLL, s)) return false;
                o.seed = static_cast<std::uint32_t>(s);
            }
        } else if (a.starts_with("--") || o.script) {
            return false;
        } else {
            o.script = a;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    if (!parse_args(argc, argv, opt)) return usage();

    std::ifstream file;
    if (opt.script) {
        file.open(*opt.script);
        if (!file) {
            std::cerr << "scorvix-script: cannot read " << *opt.script << "\n";
            return 2;
        }
    }
    // With no script given, lines are read from standard input.
    std::istream& in = opt.script ? static_cast<std::istream&>(file) : std::cin;

    try {
        // A temporary folder that cannot be made throws; the outer handler turns that into exit
        // code 2.
        DataFolder data = opt.data ? DataFolder::given(*opt.data) : DataFolder::temporary();
        int passed = 0, failed = 0;
        {
            Driver d(data.path(), opt.seed, std::cout);
            std::string line;
            int number = 0;
            try {
                while (std::getline(in, line)) d.run_line(++number, line);
            } catch (const ScriptError& e) {
                // Flushed first, so the FAIL lines on stdout come out before the error on stderr.
                std::cout.flush();
                std::cerr << "error line " << number << ": " << e.what() << "\n";
                return 2;
            }
            // finish runs only after the script has ended without a script error.
            d.finish();
            passed = d.passed;
            failed = d.failed;
        }
        std::cout << passed << " passed, " << failed << " failed\n";
        return failed > 0 ? 1 : 0;
    } catch (const std::exception& e) {
        std::cerr << "scorvix-script: " << e.what() << "\n";
        return 2;
    }
}
