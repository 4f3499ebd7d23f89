/*
 * Builds one catalogue of screens by name, each pairing a name with a factory that makes that
 * screen for a Game; only "software" sets the opens_program flag.
 */
#include "app/catalogue.h"

#include "board/board.h"
#include "cabinet/cabinet.h"
#include "screens/about.h"
#include "screens/high_scores.h"
#include "screens/name_entry.h"
#include "screens/reel_guide.h"
#include "screens/splash.h"
#include "screens/statistics.h"
#include "screens/win_guide.h"

namespace scorvix {

namespace {

// The lambda captures nothing, so every entry's factory builds a fresh S bound to whichever Game
// it is given.
template <typename S>
ScreenMaker entry(std::string name, bool opens_program = false) {
    return {std::move(name), [](Game& g) -> std::unique_ptr<Screen> { return std::make_unique<S>(g); },
            opens_program};
}

}  // namespace

const Catalogue& catalogue() {
    // A function-local static, built on the first call and shared by every later caller.
    static const Catalogue screens = {
        entry<Cabinet>("main"),
        entry<Board>("feature"),
        entry<HighScores>("highscores"),
        entry<NameEntry>("entername"),
        entry<Statistics>("statistics"),
        entry<WinGuide>("wintable"),
        entry<ReelGuide>("reelguide"),
        entry<Splash>("software", true),
        entry<AboutBox>("frmAbout"),
    };
    return screens;
}

}  // namespace scorvix
