/*
 * Maps the three fixed screen names to their classes and returns null for any other name. The list
 * of names is kept separately, and screen_available checks against it, so both places must change
 * together when a screen is added.
 */
#include "runtime/screen_factory.h"

#include <algorithm>

#include "cabinet/cabinet.h"
#include "screens/about.h"
#include "screens/splash.h"

namespace scorvix {

std::unique_ptr<Screen> make_screen(Game& g, std::string_view name) {
    if (name == "main") return std::make_unique<Cabinet>(g);
    if (name == "software") return std::make_unique<Splash>(g);
    if (name == "frmAbout") return std::make_unique<AboutBox>(g);
    return nullptr;
}

const std::vector<std::string>& known_screen_names() {
    static const std::vector<std::string> names = {"main", "software", "frmAbout"};
    return names;
}

bool screen_available(std::string_view name) {
    const auto& n = known_screen_names();
    return std::find(n.begin(), n.end(), name) != n.end();
}

}  // namespace scorvix
