// The first half of every sight reduction: the fourteen sight entries turned
// into signed decimal degrees, the assumed position (AP) at which the HO-214
// table is entered without interpolation, and the signed table differences.
//
// Latitudes and declinations are north positive, longitudes east positive,
// local hour angles 0 to 360, meridian angles 0 to 180 with a sign text ("+"
// west, "-" east) and a name ("W" or "E").
#pragma once

#include "reduction/SightReduction.h"
#include "worksheet/SightEntries.h"

namespace sextaro {

// One entry as a signed angle: negative for the name "S" (latitude and
// declination), "W" (longitude), or the sign "-" (Ho); the GHA has no name.
double NorthSouthAngle(const EntryAngle& angle);
double WestEastAngle(const EntryAngle& angle);
double PlusMinusAngle(const EntryAngle& angle);
double UnnamedAngle(const EntryAngle& angle);

// The DR's local hour angle: one turn added or taken away at most, so that
// 360 itself stays 360.
double DrLhaOf(double gha, double drLon);

// The converted entries: DrLat, Dec, Ho, Gha, DrLon and DrLha.
SightReduction SightFromEntries(const SightEntries& entries);

// Fills the AP, the table and DR meridian angles and the name relation, and
// sets sr.Working, the inputs of the table entry (ExactDec rounded to the
// table).
void ChooseAssumedPosition(SightReduction& sr, const SightEntries& entries, Method method);

// Computes sr.Table and signs its DeltaD, and for Method::DT and Method::DTL
// its DeltaT: positive when the altitude grows toward the exact value.
void EnterTable(SightReduction& sr, Method method);

}  // namespace sextaro
