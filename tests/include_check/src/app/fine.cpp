// Never compiled: the catalogue includes every screen.
#include "board/board.h"
#include "screens/about.h"
