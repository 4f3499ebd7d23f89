// The machine's 43 sound cues, each a recipe for the synthesiser.
#pragma once

#include "synth.h"

#include <functional>
#include <string>
#include <vector>

namespace synth {

struct Cue {
    std::string file;  // e.g. "ping.wav"
    std::function<Sound()> make;
};

std::vector<Cue> cues();

}  // namespace synth
