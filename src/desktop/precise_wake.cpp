/*
 * Arms a one-shot wake-up at an absolute steady_clock moment. On Linux a monotonic timerfd watched
 * by a QSocketNotifier carries it: start_at writes an absolute deadline, and expired drains the
 * descriptor before emitting timeout. Where the timerfd cannot be created or set, a single-shot
 * precise QTimer does the waking instead, in whole milliseconds rounded up.
 */
#include "desktop/precise_wake.h"

#include <QSocketNotifier>
#include <algorithm>
#include <cstdint>

#ifdef __linux__
#include <sys/timerfd.h>
#include <unistd.h>
#endif

namespace scorvix::desktop {

PreciseWake::PreciseWake(QObject* parent) : QObject(parent) {
    fallback_.setSingleShot(true);
    fallback_.setTimerType(Qt::PreciseTimer);
    connect(&fallback_, &QTimer::timeout, this, &PreciseWake::timeout);
#ifdef __linux__
    // steady_clock is CLOCK_MONOTONIC, so its time points are the timerfd's.
    fd_ = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd_ >= 0) {
        notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, [this] { expired(); });
    }
#endif
}

// The notifier goes first so that it never watches a closed descriptor.
PreciseWake::~PreciseWake() {
#ifdef __linux__
    delete notifier_;
    if (fd_ >= 0) ::close(fd_);
#endif
}

void PreciseWake::start_at(TimePoint at) {
#ifdef __linux__
    if (fd_ >= 0) {
        // At least 1 ns, because an all-zero it_value disarms a timerfd instead of firing it.
        const auto ns = std::max<std::int64_t>(
            1, std::chrono::duration_cast<std::chrono::nanoseconds>(at.time_since_epoch()).count());
        itimerspec when{};  // no repeat
        when.it_value.tv_sec = static_cast<time_t>(ns / 1000000000);
        when.it_value.tv_nsec = static_cast<long>(ns % 1000000000);
        if (timerfd_settime(fd_, TFD_TIMER_ABSTIME, &when, nullptr) == 0) return;
    }
#endif
    // ceil keeps the wake from ever coming early. A moment already past gives a negative wait,
    // clamped to 0, which fires at once; the upper clamp keeps the value within int.
    const auto left = at - std::chrono::steady_clock::now();
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(left).count();
    fallback_.start(static_cast<int>(std::clamp<std::int64_t>(ms, 0, 1 << 30)));
}

// Both are stopped because start_at may have armed either one.
void PreciseWake::stop() {
    fallback_.stop();
#ifdef __linux__
    if (fd_ >= 0) {
        const itimerspec off{};
        timerfd_settime(fd_, 0, &off, nullptr);  // disarms and clears a pending expiry
    }
#endif
}

void PreciseWake::expired() {
#ifdef __linux__
    std::uint64_t count = 0;
    // Nothing to read when the wake-up was stopped or moved since it fired.
    if (::read(fd_, &count, sizeof count) != static_cast<ssize_t>(sizeof count)) return;
#endif
    emit timeout();
}

}  // namespace scorvix::desktop
