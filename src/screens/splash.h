// The splash screen `software`: title artwork while the cabinet loads.
#pragma once
#include "runtime/screen.h"

namespace scorvix {

class Splash : public Screen {
public:
    explicit Splash(Game& g);
    void on_load() override;
    // Closing the splash skips it: the cabinet comes up at once.
    void close_requested() override;

    Widget* artwork;
    Timer* Timer1;
    int ticks = 0;

private:
    void timer1_tick();
    void hand_over();
};

}  // namespace scorvix
