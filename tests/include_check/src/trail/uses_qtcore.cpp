// Planted faults for the include check; never compiled.
#include <QtCore/QObject>
