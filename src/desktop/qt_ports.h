// The desktop's ports: the real clock, the random source, the browser and the
// read-only system lookup (sound cues are in cue_player.h).
#pragma once
#include <QList>
#include <QPointer>
#include <QProcess>
#include <QString>
#include <QUrl>
#include <chrono>
#include <functional>
#include <random>

#include "runtime/ports.h"
#include "runtime/sequencer.h"

namespace scorvix::desktop {

class QtClock : public Clock {
public:
    QtClock();
    std::int64_t now_ms() override;
    std::int64_t now_ns() const;
    // The monotonic moment at which now_ms() reaches `ms`.
    std::chrono::steady_clock::time_point at_ms(std::int64_t ms) const {
        return start_ + std::chrono::milliseconds(ms);
    }
    std::int64_t time_of_day_ms() override;
    // A nested event loop that paints but takes no input and no ticks.
    void block_ms(std::int64_t ms) override;
    // Called just before blocking, so the windows show what the handler set.
    std::function<void()> before_block;
    // During a step (a tick or an input) the clock reads the step's own
    // time, as a virtual clock does; only a pause in its handler moves it
    // on, by exactly the pause's length.
    void step_starts(std::int64_t at_ms) override;
    void step_ends() override {
        if (steps_ > 0) --steps_;
    }

private:
    std::int64_t real_ms() const;
    std::chrono::steady_clock::time_point start_;
    // The time of day at the clock's start: the time of day moves on with
    // the clock itself, as on the driver's virtual clock.
    std::int64_t start_time_of_day_ms_ = 0;
    int steps_ = 0;             // steps running, nested
    std::int64_t step_at_ = 0;  // the outermost step's time
};

class StdRandom : public Random {
public:
    StdRandom();
    int draw(int n) override;

private:
    std::mt19937 gen_;
};

// Opens web pages and the help page in the player's browser. When none can
// be started, `on_failure` hears of it (the desktop then tells the player).
class QtBrowser : public Browser {
public:
    ~QtBrowser() override;
    void open(const std::string& address) override;
    std::string last;
    std::function<void(const QUrl&)> on_failure;

private:
    void failed(const QUrl& url);
    QList<QPointer<QProcess>> running_;
};

class QtSystemInfo : public SystemInfo {
public:
    std::optional<std::string> read_value(const std::string& root, const std::string& key,
                                          const std::string& value) override;
    bool file_exists(const std::string& path) override;
    bool run(const std::string& path) override;
};

}  // namespace scorvix::desktop
