// The win guide `wintable`: the pay table as one picture.
#pragma once
#include "runtime/screen.h"

namespace scorvix {

class WinGuide : public Screen {
public:
    explicit WinGuide(Game& g);

    Widget* Label1;
    Widget* Picture2;  // the pay-table artwork
    Widget* Picture3;  // back
    Timer* Timer1;     // blinks the back button

private:
    void timer1_tick();
};

}  // namespace scorvix
