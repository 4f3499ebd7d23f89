#include "desktop/tick_log.h"

#include <chrono>

#include "desktop/qt_ports.h"

namespace scorvix::desktop {

// The wrapper put around a timer's handler. Each line reads
//   <monotonic ns> <screen> <timer> <interval ms> <generation> <late us>
// where the generation changes on every enable or re-time, so consecutive
// lines with the same one are ticks of one uninterrupted run, and "late" is
// how long after its due time the tick was delivered.
struct TickLog::Logged {
    std::FILE* out;
    QtClock* clock;
    Timer* timer;
    std::string screen;
    std::function<void()> inner;

    void operator()() {
        const auto mono = std::chrono::steady_clock::now().time_since_epoch();
        const long long late_us = (clock->now_ns() - timer->due * 1000000) / 1000;
        std::fprintf(out, "%lld %s %s %d %llu %lld\n",
                     static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(mono).count()),
                     screen.c_str(), timer->name.c_str(), timer->interval,
                     static_cast<unsigned long long>(timer->generation), late_us);
        std::fflush(out);  // the bench script ends the program with a signal
        inner();
    }
};

bool TickLog::open(const std::string& path) {
    out_ = std::fopen(path.c_str(), "w");
    return out_ != nullptr;
}

TickLog::~TickLog() {
    if (out_) std::fclose(out_);
}

void TickLog::watch(Game& g, QtClock& clock) {
    if (!out_) return;
    for (Screen* s : g.screens())
        for (const auto& t : s->timers())
            if (!t->handler.target<Logged>())
                t->handler = Logged{out_, &clock, t.get(), s->name(), std::move(t->handler)};
}

}  // namespace scorvix::desktop
