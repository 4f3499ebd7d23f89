#include "screens/splash.h"

#include "cabinet/cabinet.h"
#include "runtime/game.h"

namespace scorvix {

Splash::Splash(Game& game) : Screen(game, "software") {
    width = 7200;
    height = 4500;
    resizable = false;
    frameless = true;
    placement = Placement::CentreOnDesktop;
    background = "splash";
    artwork = &add_picture("artwork", {0, 0, 7200, 4500}, "splash");
    Timer1 = &add_timer("Timer1", 20, true, [this] { timer1_tick(); });
    bind(vars(), "ticks", ticks);
}

void Splash::on_load() {
    g.state.version_text = "1.32";
    g.load("main");
}

void Splash::timer1_tick() {
    ticks += 1;
    if (g.start_failed) {
        Timer1->disable();
        return;
    }
    if (ticks < 35) return;
    hand_over();
}

void Splash::hand_over() {
    Timer1->disable();
    Game& game = g;
    game.unload(*this);  // this screen is gone after the tick
    game.show(cabinet(game));
}

// Left to itself, a closed splash would take its timer with it and the
// cabinet would never be shown: a program with no window at all.
void Splash::close_requested() {
    if (g.start_failed) return;  // the start-up message is open; its answer ends the program
    hand_over();
}

}  // namespace scorvix
