// The screens a game can load, by name. The runtime only holds the list; the
// program's catalogue (src/app/) fills it, so the runtime never includes a
// screen of the rules.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace scorvix {

class Game;
class Screen;

// A name whose `make` is empty is known but cannot be loaded in this build.
// The program opens with the screen marked `opens_program` (the splash).
struct ScreenMaker {
    std::string name;
    std::function<std::unique_ptr<Screen>(Game&)> make;
    bool opens_program = false;
};

using Catalogue = std::vector<ScreenMaker>;

inline const ScreenMaker* find_maker(const Catalogue& c, std::string_view name) {
    for (const auto& m : c)
        if (m.name == name) return &m;
    return nullptr;
}

inline const ScreenMaker* first_screen(const Catalogue& c) {
    for (const auto& m : c)
        if (m.opens_program) return &m;
    return nullptr;
}

}  // namespace scorvix
