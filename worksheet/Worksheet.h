// The one record of every current entry, shared by all workflows for the whole
// run. Each prompt offers a field's current value, so what one workflow takes
// is the default of the next.
#pragma once

#include <string>

#include "navmath/TableEntry.h"
#include "navmath/WorkingValues.h"
#include "worksheet/SightEntries.h"

namespace sextaro {

struct Worksheet {
  // Menu choices, as typed.
  double MenuChoice = 1;
  double ExampleChoice = 1;
  double StarIdChoice = 1;  // 1 = Az, 2 = Zn

  std::string ZCorrection = "ON";

  // Star identification's azimuth entries.
  std::string AzName = "W";
  double AzEntry = 24;
  double ZnEntry = 24;

  // The fourteen sight entries (start values from StartWorksheet).
  double LatDeg = 0;
  double LatMin = 0;
  std::string LatName;
  double DecDeg = 0;
  double DecMin = 0;
  std::string DecName;
  double GhaDeg = 0;
  double GhaMin = 0;
  double LonDeg = 0;
  double LonMin = 0;
  std::string LonName;
  double HoDeg = 0;
  double HoMin = 0;
  std::string HoSign;

  std::string RoundAnswer;

  // Working values of the table computation, kept between workflows.
  WorkingValues Working;

  // The last table entry computed, kept between workflows.
  TableEntry Table;
};

// A worksheet as the program starts with it: the fourteen sight entries hold
// their start values.
Worksheet StartWorksheet();

// The fourteen sight entries as they stand, and the same put back.
SightEntries SightEntriesOf(const Worksheet& ws);
void PutSightEntries(Worksheet& ws, const SightEntries& entries);

// Whether the reductions correct Z for the declination increment: any text
// but "OFF" leaves it on.
bool CorrectsZ(const Worksheet& ws);

}  // namespace sextaro
