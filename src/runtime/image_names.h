// The named images and sound cues the machine uses. The desktop loads them
// from images/NAME.png and sounds/NAME beside the program; the artwork and
// sound generators produce exactly these files.
#pragma once
#include <span>
#include <string_view>

namespace scorvix {

// All 118 image names of the image store.
std::span<const std::string_view> image_names();

// The 43 cue files (with their .wav suffix).
std::span<const std::string_view> cue_names();

bool is_image_name(std::string_view name);

}  // namespace scorvix
