// The recorded ports of the headless driver: scripted draws, and cues,
// browser and system-information requests kept for the script to read.
#pragma once
#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "runtime/ports.h"

namespace scorvix::script {

// Queued draws first, in order, then a seeded generator.
class ScriptRandom : public Random {
public:
    explicit ScriptRandom(std::uint32_t seed) : gen_(seed) {}

    void queue(int value, int line) { queued_.push_back({value, line}); }
    void seed(std::uint32_t s) { gen_.seed(s); }
    int draw(int n) override;

    // A queued value that did not fit its draw; the script stops on it.
    struct BadDraw {
        int value, n, line;
    };
    std::optional<BadDraw> bad;
    std::size_t unused() const { return queued_.size(); }
    int first_unused_line() const { return queued_.empty() ? 0 : queued_.front().line; }

private:
    struct Queued {
        int value, line;
    };
    std::deque<Queued> queued_;
    std::mt19937 gen_;
};

class RecordedCues : public CuePlayer {
public:
    void play(const std::string& file) override { played.push_back(file); }
    // Space-separated, in order; reading empties the record.
    std::string take();
    std::vector<std::string> played;
};

class RecordedBrowser : public Browser {
public:
    void open(const std::string& address) override { last = address; }
    std::string last;
};

// Nothing is found unless the script says so, and no program is ever
// started: the About box reports the tool as unavailable.
class ScriptSysInfo : public SystemInfo {
public:
    std::optional<std::string> read_value(const std::string& root, const std::string& key,
                                          const std::string& value) override;
    bool file_exists(const std::string&) override { return false; }
    bool run(const std::string& path) override {
        started = path;
        return false;
    }
    std::optional<std::string> path;      // the tool's own PATH value
    std::optional<std::string> location;  // the shared-tools MSINFO folder
    std::string started;                  // the last program asked to start
};

}  // namespace scorvix::script
