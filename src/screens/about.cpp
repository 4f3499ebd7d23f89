/*
 * Builds the About dialog and, on load, replaces its design-time caption, title and version texts
 * with the program's own. The System Info button looks up the system information tool through the
 * game's settings port and runs it, or shows a message when that fails.
 */
#include "screens/about.h"

#include "runtime/game.h"

namespace scorvix {

namespace {
constexpr const char* kAppTitle = "Scorvix";
}

AboutBox::AboutBox(Game& game) : Screen(game, "frmAbout") {
    caption = "About MyApp";
    width = 5730;
    height = 3270;
    resizable = false;
    closes_on_deactivate = true;
    backcolour = rgb(236, 233, 216);
    picIcon = &add_picture("picIcon", {240, 240, 540, 540}, "icon");
    auto label = [this](const char* n, Rect r, const char* text, int size) {
        Widget& w = add_widget(WidgetKind::Label, n, r);
        w.text = text;
        w.font_size = size;
        w.backcolour = backcolour;
        return &w;
    };
    lblTitle = label("lblTitle", {1050, 240, 4365, 480}, "Application Title", 18);
    lblVersion = label("lblVersion", {1050, 780, 4365, 225}, "Version", 9);
    lblDescription = label("lblDescription", {1050, 1125, 4365, 810},
                           "Scorvix is a simulation of a modern UK Fruit Machine.  ", 9);
    Game& gm = g;
    cmdOK = &add_widget(WidgetKind::Button, "cmdOK", {4245, 2625, 1260, 345});
    cmdOK->text = "OK";
    cmdOK->on_press = [this, &gm] { gm.unload(*this); };
    cmdSysInfo = &add_widget(WidgetKind::Button, "cmdSysInfo", {4260, 2175, 1245, 345});
    cmdSysInfo->text = "&System Info...";
    cmdSysInfo->on_press = [&gm] { StartSysInfo(gm); };
}

void AboutBox::on_load() {
    caption = std::string("About ") + kAppTitle;
    // With the header's constants 1, 0 and 0 this reads "Version 1.0.0".
    lblVersion->text = "Version " + std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) +
                       "." + std::to_string(kVersionRevision);
    lblTitle->text = kAppTitle;
}

bool GetKeyValue(Game& g, const std::string& root, const std::string& key, const std::string& value,
                 std::string& out) {
    // The lookup is read-only; nothing ever asks for write access.
    std::optional<std::string> v = g.ports.sysinfo.read_value(root, key, value);
    // A missing value leaves out empty rather than holding an earlier text.
    out = v.value_or("");
    return v.has_value();
}

void StartSysInfo(Game& g) {
    const std::string root = "HKEY_LOCAL_MACHINE";
    std::string path;
    // When this first value is found but the run fails, the else-branch is not tried: control
    // falls to the message.
    if (GetKeyValue(g, root, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH", path)) {
        if (g.ports.sysinfo.run(path)) return;
    } else if (GetKeyValue(g, root, "SOFTWARE\\Microsoft\\Shared Tools Location", "MSINFO", path)) {
        // The second value names a folder, and the program file inside it must exist before it is
        // run.
        std::string exe = path + "\\MSINFO32.EXE";
        if (g.ports.sysinfo.file_exists(exe) && g.ports.sysinfo.run(exe)) return;
    }
    // Reached whenever neither lookup ends in a successful run.
    g.message({"Scorvix", "System Information Is Unavailable At This Time", DialogIcon::Information,
               DialogButtons::Ok, {}});
}

}  // namespace scorvix
