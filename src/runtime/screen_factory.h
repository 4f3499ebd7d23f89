// Creates a screen by its name, running its layout and load step.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace scorvix {

class Game;
class Screen;

std::unique_ptr<Screen> make_screen(Game& g, std::string_view name);
// Every screen name the program can load.
const std::vector<std::string>& known_screen_names();
bool screen_available(std::string_view name);

}  // namespace scorvix
