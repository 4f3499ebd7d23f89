// The high-score table `highscores`: the ten best amounts taken home, the
// new entry moved up to its place and flashing.
#pragma once
#include <string>

#include "runtime/machine_state.h"
#include "runtime/screen.h"

namespace scorvix {

// The text of a table row: "1.  " .. "9.  " or "10. ", the name, the value
// with two decimals.
std::string table_row_text(int row, const std::string& name, int value);

class HighScores : public Screen {
public:
    explicit HighScores(Game& g);
    void on_load() override;
    void close_requested() override;

    Widget* Label1;
    Array1<Widget*, 10> row{};  // the display lines one .. ten
    Widget* Picture3;  // reset, left
    Widget* Picture1;  // exit, centre: only on the way out of the program
    Widget* Picture2;  // back, right
    Timer* flashscore;
    Timer* Timer2;

    int flash_row = 0;  // 0: no row flashes
    int flash_phase = 0;
    int button_phase = 0;

    void place_new_score();
    void draw_table();

private:
    void flashscore_tick();
    void timer2_tick();
    void reset_pressed();
    void exit_pressed();

    bool exit_path_ = false;  // opened by the name entry as the program ends
};

}  // namespace scorvix
