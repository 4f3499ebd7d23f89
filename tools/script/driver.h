// Runs a script's commands, one line at a time, against one Game on a
// virtual clock with recorded ports.
#pragma once
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "lexer.h"
#include "runtime/game.h"
#include "runtime/sequencer.h"
#include "script_ports.h"

namespace scorvix::script {

class Driver {
public:
    Driver(std::filesystem::path data_dir, std::uint32_t seed, std::ostream& out);
    ~Driver();

    // Runs one script line; throws ScriptError for a fault in the script.
    void run_line(int line_number, std::string_view line);
    // Called once the script has ended.
    void finish();

    int passed = 0;
    int failed = 0;

private:
    void run_command(const std::vector<Word>& w);
    void start_if_needed();
    void check_draws();
    void wait(std::int64_t ms);
    Screen& shown_screen(std::string_view name, const char* what);
    std::pair<Screen*, Widget*> shown_widget(std::string_view name, const char* what);
    void expect(const std::string& name, const std::string& want, bool contains);

    std::ostream& out_;
    VirtualClock clock_;
    ScriptRandom random_;
    RecordedCues cues_;
    RecordedBrowser browser_;
    ScriptSysInfo sysinfo_;
    std::unique_ptr<Game> game_;
    bool started_ = false;
    int line_ = 0;
};

}  // namespace scorvix::script
