// The fourteen sight entries asked on the screen, converted as each group is
// complete (reduction/AssumedPosition.h holds the conversions and the AP).
#pragma once

#include "reduction/SightReduction.h"

namespace sextaro {

class Console;
struct Worksheet;

// Asks the fourteen sight entries in four groups, each group converted (and
// its lower-case name rewritten in the worksheet) right after its last entry.
SightReduction EnterSight(Console& con, Worksheet& ws);

}  // namespace sextaro
