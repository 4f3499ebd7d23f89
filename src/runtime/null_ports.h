// Ports that do nothing, for running the core where there is no desktop to
// open a browser or a system-information viewer, or no sound to hear.
#pragma once
#include <optional>
#include <string>

#include "runtime/ports.h"

namespace scorvix {

class SilentCues : public CuePlayer {
public:
    void play(const std::string&) override {}
};

class NoBrowser : public Browser {
public:
    void open(const std::string&) override {}
};

class NoSystemInfo : public SystemInfo {
public:
    std::optional<std::string> read_value(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
    bool file_exists(const std::string&) override { return false; }
    bool run(const std::string&) override { return false; }
};

}  // namespace scorvix
