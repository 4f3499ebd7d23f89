// Planted faults for the include check; never compiled.
#include "cabinet/cabinet.h"
#include "runtime/game.h"
