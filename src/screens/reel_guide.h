// The reel guide `reelguide`: the band of each reel with a frame round the
// symbol that stood on the win line when the guide opened.
#pragma once
#include "runtime/machine_state.h"
#include "runtime/screen.h"

namespace scorvix {

// Top of the frame (twips) of reel 1..3 standing on `position`; 600, the
// frame's design-time top, for a position outside 1..16.
int frame_top(int reel, int position);

class ReelGuide : public Screen {
public:
    explicit ReelGuide(Game& g);
    void on_load() override;

    Widget* Label1;
    Widget* Label2;            // how to read the guide
    Array1<Widget*, 3> strip{};  // reel 1..3: Image2, Image1, Image3
    Array1<Widget*, 3> frame{};  // reel 1..3: Shape1, Shape2, Shape3
    Widget* Picture1;          // back
    Timer* Timer1;             // blinks the back button

private:
    void timer1_tick();
};

}  // namespace scorvix
