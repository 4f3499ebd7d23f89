// Planted faults for the include check; never compiled.
#include "board/board.h"
  #  include "trail/trail.h"
