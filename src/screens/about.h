// The About box `frmAbout`.
#pragma once
#include <optional>
#include <string>

#include "runtime/screen.h"

namespace scorvix {

class AboutBox : public Screen {
public:
    explicit AboutBox(Game& g);
    void on_load() override;

    Widget* picIcon;
    Widget* lblTitle;
    Widget* lblVersion;
    Widget* lblDescription;
    Widget* cmdOK;
    Widget* cmdSysInfo;
};

// Reads a text value from the read-only settings lookup.
bool GetKeyValue(Game& g, const std::string& root, const std::string& key, const std::string& value,
                 std::string& out);
void StartSysInfo(Game& g);

constexpr int kVersionMajor = 1, kVersionMinor = 0, kVersionRevision = 0;

}  // namespace scorvix
