// A single-shot wake-up at an exact moment of the monotonic clock.
//
// Qt's timers count whole milliseconds from the moment they are armed, so a
// tick armed part-way through a millisecond lands up to 1 ms after its due
// time, a different fraction each time: at the reels' 50 ms cadence that is
// visible jitter. On Linux a timerfd with an absolute deadline wakes the loop
// at the due moment itself; elsewhere a precise QTimer is rounded up to the
// next whole millisecond, so it is never early.
#pragma once
#include <QObject>
#include <QTimer>
#include <chrono>

class QSocketNotifier;

namespace scorvix::desktop {

class PreciseWake : public QObject {
    Q_OBJECT
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    explicit PreciseWake(QObject* parent = nullptr);
    ~PreciseWake() override;

    // Replaces any earlier wake-up; a moment already past wakes at once.
    void start_at(TimePoint at);
    void stop();

signals:
    void timeout();

private:
    void expired();

    int fd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    QTimer fallback_;
};

}  // namespace scorvix::desktop
