// The named images and sound cues the machine uses. The desktop loads them
// from images/NAME.png and sounds/NAME beside the program; the artwork and
// sound generators produce exactly these files.
#pragma once
#include <span>
#include <string_view>

namespace scorvix {

// Every image the machine shows, 127 names, the one list of them: the lamp
// and button pairs, reel windows, dice, frames and panels, and the fixed
// pictures (splash, icon, trail-held sign, the board's tokens, the side screens'
// pay table, reel frame and statistics background). A name
// outside it is a fault.
std::span<const std::string_view> image_names();

// The 43 cue files (with their .wav suffix).
std::span<const std::string_view> cue_names();

bool is_image_name(std::string_view name);

}  // namespace scorvix
