// Never compiled: what a side screen may include.
#include "cabinet/cabinet.h"
#include "runtime/screen.h"
