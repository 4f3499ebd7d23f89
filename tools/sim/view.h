// What a player at the machine sees and what a player can do: the buttons
// armed on the screens that are shown, the LED lines, the lamps and the reel
// windows. A policy reads the machine only through this and acts only by
// pressing, as the desktop and the driver do; it never sees the rules' state.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace scorvix {
class Game;
class Screen;
class Cabinet;
class Board;
class Widget;
}  // namespace scorvix

namespace scorvix::sim {

// The buttons a player can press: the cabinet's, then the feature board's.
enum class Button {
    Start, Stopper, Transfer, Cancel, Hold1, Hold2, Hold3,  // cabinet
    Hi, Lo, Exchange, TakeFeature, TakeCash, TakeShots, Stop, Collect,  // feature board
};
inline constexpr int kButtonCount = 15;
constexpr bool on_board(Button b) { return static_cast<int>(b) >= static_cast<int>(Button::Hi); }
constexpr Button hold_button(int reel) { return static_cast<Button>(static_cast<int>(Button::Hold1) + reel - 1); }
const char* button_name(Button b);

// The symbols of the band, as the reel guide shows them; a window picture
// names the stop it shows.
struct ReelWindow {
    int stop = 0;  // 1..16, 0 when the picture is no stop of the band
    std::string_view line_symbol;
};

class View {
public:
    View(Game& g, Cabinet& c);

    // Called after every tick and input: which screens are up now and which
    // buttons are armed.
    void look();

    // Whether a press on the button would be taken (armed, on a shown screen,
    // no message box open).
    bool armed(Button b) const { return armed_ >> static_cast<int>(b) & 1u; }
    // Every armed button, bit b for button b.
    unsigned armed_mask() const { return armed_; }
    bool board_shown() const { return board_ != nullptr; }
    Board* board() const { return board_; }  // for the measuring, never a policy
    bool message_open() const;
    // The player's watch: machine time in ms.
    std::int64_t now_ms() const;

    // The LED lines and the money line the cabinet shows.
    const std::string& led() const;
    const std::string& board_led() const;  // "" when the board is not up
    int credits_cents() const;
    int bank_cents() const;

    // Cabinet lamps.
    bool hold_lamp_lit(int reel) const;
    bool stopper_lit() const;
    bool hold_shows_stop(int reel) const;  // the reel skill's stop lamp on a hold
    bool trail_lit(int square) const;  // 1..9
    int trail_top() const;             // the highest lit square, 0 when none
    ReelWindow reel(int r) const;      // 1..3
    int nudge_lamps() const;           // the nudge indicator's lit lamps

    // Feature-board lamps.
    int dice_shown() const;       // the number on the dice, 0 while it spins
    int rung_lit() const;         // the highest lit rung on any ladder, 11 the jackpot
    int shock_face() const;       // the question panel's face 1..6, 0 for none
    bool extra_life_lit() const;  // the extra-life token
    bool cash_rung_lit(int rung) const;  // 1..10

    // What a player remembers of the play under way: set by the player's
    // own presses and by what the LED showed.
    bool challenge_seen = false;  // "DONT HOLD ANY" was shown since the start press

    // The screen and widget behind a button; null when not on a shown screen.
    std::pair<Screen*, Widget*> target(Button b) const;

private:
    Game& g_;
    Cabinet& cab_;
    Board* board_ = nullptr;
    std::pair<Screen*, Widget*> targets_[kButtonCount]{};  // of the screens up now
    unsigned armed_ = 0;  // bit b: button b is armed, as of the last look
};

}  // namespace scorvix::sim
