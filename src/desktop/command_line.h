// The program's few options, answered before any window opens:
//   scorvix --version   the version
//   scorvix --check     where the program's files and the player's data
//                       folder are, and whether everything is there
//   scorvix --help      these lines
// Anything else is left to Qt (-platform, -style …).
#pragma once
#include <optional>

namespace scorvix::desktop {

// The exit code when an option was answered; nothing when the game is to start.
std::optional<int> answer_command_line(int argc, char** argv);

// The names the desktop's settings and the player's data folder go by.
void set_application_names();

}  // namespace scorvix::desktop
