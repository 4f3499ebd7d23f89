// The name entry `entername`: asks the name of a player who leaves with a
// bank that earns a place in the high-score table.
#pragma once
#include <cstdint>
#include <string>

#include "runtime/screen.h"

namespace scorvix {

// Keeps a screen's window above every other window (true) or lets it go
// back among them (false). The result is nonzero when the window was put on
// top, 0 otherwise.
std::int32_t SetTopMostWindow(Screen& s, bool topmost);

// A name as the table stores it: padded on the right with spaces to 15
// characters; a longer name stays as typed. Characters, not bytes, count.
std::string padded_name(std::string name);
// An amount in whole pounds as the table stores it: to the nearest whole
// number with halves to the even neighbour, kept within -32768..32767.
std::int16_t table_value(float amount);

class NameEntry : public Screen {
public:
    explicit NameEntry(Game& g);
    void on_load() override;
    void key_pressed(int code) override;
    void close_requested() override;

    Widget* Label1;
    Widget* Label3;  // the amount won
    Widget* text2;   // the word "Name" beside the field
    Widget* text1;   // the entry field
    Widget* Image1;  // OK
    Timer* Timer1;   // blinks OK

    std::string name;
    int button_phase = 0;

    void submit_name();

private:
    void timer1_tick();
};

}  // namespace scorvix
