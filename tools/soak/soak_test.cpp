// The soak's checks and its replay scripts: a state changed behind the
// rules' back (by the driver's own `set`) breaks the invariant it should,
// and the script written from the recorded log fails the same way when the
// driver replays it.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/catalogue.h"
#include "data_folder.h"
#include "driver.h"
#include "invariants.h"
#include "names.h"
#include "replay.h"
#include "runtime/game.h"
#include "runtime/null_ports.h"
#include "script_ports.h"

using namespace scorvix;
using namespace scorvix::soak;

namespace {

struct Case {
    const char* name;
    std::vector<const char*> lines;  // after the cabinet is up; `set` and `wait` only
    const char* broke;                 // part of the violation's words
};

const Case kCases[] = {
    {"credits_from_nowhere", {"set credits 11"}, "credits changed by other than stakes and transfers"},
    {"bank_from_nowhere", {"set bank 0.2"}, "bank changed by other than payments and transfers"},
    {"credits_off_the_grid", {"set credits 9.995"}, "credits is off the cent grid"},
    {"money_out_without_a_payment", {"set money_out 80.2"}, "cash float and cash box moved"},
    {"credits_below_zero", {"set credits -0.25"}, "credits went below zero"},
    {"prize_vanishes_unpaid", {"set win 2", "set win 0"}, "a prize vanished from the win meter unpaid"},
    {"reel_off_its_band", {"set reel_pos[2] 17"}, "a reel stands off its band"},
    {"trail_past_nine", {"set main.trail_position 12"}, "the trail stands off its nine squares"},
    {"start_never_armed", {"set main.start.enabled false", "wait 130000"}, "no button that leads on"},
};

class SoakChecks : public ::testing::TestWithParam<Case> {
protected:
    script::DataFolder data = script::DataFolder::temporary();
    VirtualClock clock;
    script::ScriptRandom random{7};
    script::RecordedCues cues;
    script::RecordedBrowser browser;
    script::ScriptSysInfo sysinfo;
    std::unique_ptr<Game> game;
    Checker checker;

    void SetUp() override {
        game = std::make_unique<Game>(Ports{clock, random, cues, browser, sysinfo}, data.path(), catalogue());
        game->start_up();
        game->advance_to(1000);
        checker.reset(*game, clock.now_ms());
    }

    // Runs one line as the driver would, checking after every event.
    std::optional<Violation> run(const std::string& line) {
        std::istringstream words(line);
        std::string cmd, name, value;
        words >> cmd >> name;
        if (cmd == "wait") {
            std::optional<Violation> v;
            game->advance_to(clock.now_ms() + std::stoll(name), [&] {
                v = checker.after_event(*game, clock.now_ms(), false);
                return !v;
            });
            return v;
        }
        words >> value;
        const auto p = script::resolve(*game, {cues, browser, sysinfo}, name);
        EXPECT_TRUE(p.set && p.set(value)) << line;
        return checker.after_event(*game, clock.now_ms(), false);
    }
};

TEST_P(SoakChecks, BreaksAndReplaysTheSameWay) {
    const Case& c = GetParam();
    InputLog log(7);
    log.add("wait 1000");
    std::optional<Violation> v;
    for (const char* line : c.lines) {
        log.add(line);
        v = run(line);
        if (v) break;
    }
    ASSERT_TRUE(v) << "nothing broke";
    EXPECT_NE(v->what.find(c.broke), std::string::npos) << v->what;

    // The script replays through the driver and fails on its last line.
    const std::string script = failure_script({"a test"}, log, *v);
    std::ostringstream out;
    script::DataFolder fresh = script::DataFolder::temporary();
    script::Driver d(fresh.path(), 1, out);
    std::istringstream in(script);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) d.run_line(++n, line);
    EXPECT_EQ(d.failed, 1) << script << out.str();
    EXPECT_NE(out.str().find("FAIL line " + std::to_string(n) + ": " + v->name + " expected"), std::string::npos)
        << out.str();
}

INSTANTIATE_TEST_SUITE_P(Faults, SoakChecks, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A run that held writes a script pinning where it ended; a text the script
// language cannot hold is left out rather than written wrong.
TEST(SoakScripts, PinnedScriptQuotesTextsAndSkipsTheUnwritable) {
    InputLog log(3);
    log.add("wait 1000");
    log.add("type entername.text1 \"A # B\"");
    const std::string s = pinned_script({"head"}, log,
                                        {{"credits", "9.75"}, {"award_name", ""}, {"main.displayline.text", " SAY \"HI\"", true},
                                         {"active", "main", true}});
    EXPECT_EQ(s,
              "# head\nseed 3\nwait 1000\ntype entername.text1 \"A # B\"\n# the state the run ended in\n"
              "expect credits 9.75\nexpect award_name \nexpect active \"main\"\n");
}

}  // namespace
