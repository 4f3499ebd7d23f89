// The desktop's ports: the real clock, the random source, sound cues through
// Qt Multimedia, the browser and the read-only system lookup.
#pragma once
#include <QElapsedTimer>
#include <QHash>
#include <QString>
#include <functional>
#include <random>

#include "runtime/ports.h"
#include "runtime/sequencer.h"

class QSoundEffect;

namespace scorvix::desktop {

class QtClock : public Clock {
public:
    QtClock();
    std::int64_t now_ms() override;
    std::int64_t now_ns() const { return since_.nsecsElapsed(); }
    std::int64_t time_of_day_ms() override;
    // A nested event loop that paints but takes no input and no ticks.
    void block_ms(std::int64_t ms) override;
    // Called just before blocking, so the windows show what the handler set.
    std::function<void()> before_block;

private:
    QElapsedTimer since_;
};

class StdRandom : public Random {
public:
    StdRandom();
    int draw(int n) override;

private:
    std::mt19937 gen_;
};

class QtCuePlayer : public CuePlayer {
public:
    explicit QtCuePlayer(QString sounds_dir);
    ~QtCuePlayer() override;
    void play(const std::string& file) override;
    int played() const { return played_; }

private:
    QString dir_;
    QHash<QString, QSoundEffect*> effects_;
    QSoundEffect* current_ = nullptr;
    int played_ = 0;
};

class QtBrowser : public Browser {
public:
    void open(const std::string& address) override;
    std::string last;
};

class QtSystemInfo : public SystemInfo {
public:
    std::optional<std::string> read_value(const std::string& root, const std::string& key,
                                          const std::string& value) override;
    bool file_exists(const std::string& path) override;
    bool run(const std::string& path) override;
};

}  // namespace scorvix::desktop
