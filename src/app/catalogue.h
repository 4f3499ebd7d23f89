// Every screen of the machine, by name: the one place that includes them all.
#pragma once
#include "runtime/catalogue.h"

namespace scorvix {

const Catalogue& catalogue();

}  // namespace scorvix
