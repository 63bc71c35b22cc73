// The first half of every sight reduction: the fourteen sight entries turned
// into signed decimal degrees, the assumed position (AP) at which the HO-214
// table is entered without interpolation, and the signed table differences.
//
// Latitudes and declinations are north positive, longitudes east positive,
// local hour angles 0 to 360, meridian angles 0 to 180 with a sign text ("+"
// west, "-" east) and a name ("W" or "E").
#pragma once

#include "sight/SightReduction.h"

namespace sextaro {

class Console;
struct Worksheet;

// Asks the fourteen sight entries in four groups, each group converted (and
// its lower-case name rewritten in the worksheet) right after its last entry.
SightReduction EnterSight(Console& con, Worksheet& ws);

// The same values from the entries as they stand, without asking.
SightReduction SightFromEntries(const SightEntries& entries);

// Fills the AP, the table and DR meridian angles and the name relation, and
// sets sr.Working, the inputs of the table entry (ExactDec rounded to the
// table).
void ChooseAssumedPosition(SightReduction& sr, const SightEntries& entries, Method method);

// Computes sr.Table and signs its DeltaD, and for Method::DT and Method::DTL
// its DeltaT: positive when the altitude grows toward the exact value.
void EnterTable(SightReduction& sr, Method method);

}  // namespace sextaro
