// The NAME forms of set, print, expect and expect-has: machine-state fields,
// screen variables, widget, menu and timer properties, screens, and the
// driver's own records (active, dialog, cues, browser, exited).
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace scorvix {
class Game;
}

namespace scorvix::script {

class ScriptSysInfo;
class RecordedCues;
class RecordedBrowser;

struct Prop {
    bool text = false;                              // printed in quotes, compared exactly
    std::function<std::string()> get;               // printed form, without quotes
    std::function<bool(std::string_view)> set;      // empty: cannot be set; false: bad value
};

struct Records {
    RecordedCues& cues;
    RecordedBrowser& browser;
    ScriptSysInfo& sysinfo;
};

// Throws ScriptError for a name that does not exist, and for a name of a
// screen that is not loaded (except S.loaded and S.shown, which read false):
// resolving a name never loads a screen and never changes the run.
Prop resolve(Game& g, Records r, std::string_view name);

// The screen names the rules give, whether or not this build has them yet.
bool is_screen_name(const Game& g, std::string_view name);

}  // namespace scorvix::script
