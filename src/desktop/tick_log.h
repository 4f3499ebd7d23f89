// A measuring aid for bench/desktop: with SCORVIX_BENCH_TICKS=<file> the
// program writes one line per delivered timer tick, so the cadence the player
// sees can be checked on a real display. Off unless asked for.
#pragma once
#include <cstdio>
#include <string>

#include "runtime/game.h"

namespace scorvix::desktop {

class QtClock;

class TickLog {
public:
    // False when the file cannot be written.
    bool open(const std::string& path);
    ~TickLog();
    // Wraps the handler of every timer of the loaded screens that is not
    // wrapped yet; called after each step of the loop, as screens come and go.
    void watch(Game& g, QtClock& clock);

private:
    struct Logged;
    std::FILE* out_ = nullptr;
};

}  // namespace scorvix::desktop
