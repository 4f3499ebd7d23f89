// Planted faults for the include check; never compiled.
#include <string>
#include <QString>
