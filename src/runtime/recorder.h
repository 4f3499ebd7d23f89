// Records a game played through the Game's own input (presses, releases,
// menu picks, window events, keys, typing, answers), with the time of each
// and every random draw, as a scenario script in the headless driver's
// command language. scorvix-script replays it to the same state, and the
// expectations written at the end check that it did.
//
// A recording starts with a new game: the script first brings a freshly
// started driver to this machine's accounts, options, reel stops, high
// scores, screen variables and timer rates, then picks "New" as the player
// did. The draws are written as `draw` lines, so the replay needs no seed
// and does not depend on the generator the front end uses.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace scorvix {

class Game;
class Screen;

class GameRecorder {
public:
    explicit GameRecorder(Game& g);  // hooks itself into the game
    ~GameRecorder();
    GameRecorder(const GameRecorder&) = delete;
    GameRecorder& operator=(const GameRecorder&) = delete;

    // Starts a recording and, with it, a new game (without the "New"
    // question: the meters are emptied first). Refused, with the reason,
    // while a message box waits, the main window is not shown or the new
    // game does not come (the name entry waits for a name).
    std::string start();
    // Ends the recording: every tick due by now must have been delivered.
    // Returns the whole script, ending with the expectations of the state.
    std::string stop();
    bool recording() const { return recording_; }
    // The lines so far (without the closing expectations).
    const std::vector<std::string>& lines() const { return lines_; }

    // Called by the game: a draw, and an input once it has run (with the
    // time it came at), so that the draws it made are queued before it.
    void drew(int value);
    void input(const std::string& line, std::int64_t at_ms);

private:
    std::int64_t now() const;
    void flush_draws();
    void wait_until(std::int64_t at_ms);
    void header();
    void pin_timers(Screen& main);
    void expectations(std::vector<std::string>& out) const;

    Game& g_;
    bool recording_ = false;
    std::vector<std::string> lines_;
    std::vector<int> draws_;  // made since the last line
    std::int64_t start_ms_ = 0;    // the game's clock when the recording began
    std::int64_t virtual0_ = 0;    // the driver's clock at that moment
    std::int64_t written_ms_ = 0;  // the driver's clock after the last wait
};

// A value in the script's form: texts always in double quotes.
std::string script_value(const std::string& v, bool text);

}  // namespace scorvix
