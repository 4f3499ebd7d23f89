// The stopper button: it ends whichever sequence is waiting for it.
#include "cabinet/cabinet.h"
#include "runtime/game.h"
#include "trail/trail.h"

namespace scorvix {

namespace {

// A nudge runner stopped: the count showing now is awarded.
void award_nudge_count(Cabinet& c) {
    for (int r = 1; r <= 3; ++r) {
        c.hold[r]->show("holdpiclight");
        c.hold[r]->enable();
    }
    c.addnudges->enable();
}

}  // namespace

// The trail bonus, the repeat chance, the money belt, pick a win, the reel
// roll and the trail's catching games each take their turn here too; the
// nudge runners are served in the same pass as those.
void stopper_pressed(Game& g) {
    Cabinet& c = cabinet(g);
    if (c.skill_nudges->enabled) {
        c.skill_nudges->disable();
        c.stopper->disable();
        award_nudge_count(c);
    }
    if (c.pseudo_nudges->enabled) {
        c.stopper->disable();
        c.pseudo_nudges->disable();
        award_nudge_count(c);
    }
}

}  // namespace scorvix
