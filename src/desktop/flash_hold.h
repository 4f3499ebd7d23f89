// Calmer flashing: what a window draws of each widget may change at most
// once per hold, so no lamp or text flashes more than three times a second
// on screen. The machine and its timing are untouched; only the drawing
// waits, and when a hold ends the widget shows the latest state.
#pragma once
#include <cstdint>
#include <vector>

namespace scorvix::desktop {

class FlashHold {
public:
    // 1000 / 334 < 3: any second holds at most three changes.
    static constexpr std::int64_t kHoldMs = 334;
    static constexpr std::int64_t kNever = INT64_MIN / 2;

    void reset(std::size_t widgets) { last_.assign(widgets, kNever); }
    // A change of widget `i` at `now`: may it be drawn? When it may, the
    // widget's hold starts again.
    bool admit(std::size_t i, std::int64_t now, bool calm) {
        if (i >= last_.size()) last_.resize(i + 1, kNever);
        if (calm && now - last_[i] < kHoldMs) return false;
        last_[i] = now;
        return true;
    }
    // When widget `i` may change again.
    std::int64_t free_at(std::size_t i) const { return i < last_.size() ? last_[i] + kHoldMs : kNever; }

private:
    std::vector<std::int64_t> last_;
};

}  // namespace scorvix::desktop
