// scorvix-sounds: synthesises every sound cue of the machine into OUT/NAME.wav.
//
//   scorvix-sounds OUT_DIR
#include "cues.h"
#include "runtime/image_names.h"

#include <cstdio>
#include <filesystem>
#include <set>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT_DIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::error_code ec;
    // An existing directory is not an error; only failing to make one ends the run.
    std::filesystem::create_directories(out, ec);
    if (ec) {
        std::fprintf(stderr, "cannot create %s: %s\n", out.c_str(), ec.message().c_str());
        return 1;
    }
    int failures = 0;
    std::set<std::string> made;
    for (const synth::Cue& cue : synth::cues()) {
        made.insert(cue.file);
        // A file that cannot be written is counted, and the rest are still made.
        if (!synth::write_wav((out / cue.file).string(), cue.make())) {
            std::fprintf(stderr, "cannot write %s\n", (out / cue.file).c_str());
            ++failures;
        }
    }
    // Every cue the game names must have a recipe, and a missing one is reported and fails the
    // run. Recipes the game never names go unchecked.
    for (std::string_view name : scorvix::cue_names()) {
        if (!made.count(std::string(name))) {
            std::fprintf(stderr, "no recipe for cue '%.*s'\n", static_cast<int>(name.size()), name.data());
            ++failures;
        }
    }
    return failures ? 1 : 0;
}
