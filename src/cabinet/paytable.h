// The pay table and the scoring of the win line.
#pragma once
#include <string_view>

namespace scorvix {

class Game;

// The prize of a line of three, 0 when it pays nothing.
float line_prize(std::string_view s1, std::string_view s2, std::string_view s3);
void score_line(Game& g);

}  // namespace scorvix
