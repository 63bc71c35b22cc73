// The one record of every current entry, shared by all workflows for the whole
// run. Each prompt offers a field's current value, so what one workflow takes
// is the default of the next.
#pragma once

#include <string>

#include "navmath/TableEntry.h"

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

  // The fourteen sight entries (start values from SetSightDefaults).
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
  double WorkLat = 0;
  double WorkDec = 0;
  double ExactDec = 0;
  double TabDec = 0;
  double AdjDec = 0;
  double DecIncrement = 0;
  double WorkHa = 0;
  double ExactHa = 0;

  // The last table entry computed, kept between workflows.
  TableEntry Table;
};

// The start values of the fourteen sight entries.
inline void SetSightDefaults(Worksheet& ws) {
  ws.LatDeg = 30;
  ws.LatMin = 33;
  ws.LatName = "N";
  ws.DecDeg = 15;
  ws.DecMin = 22;
  ws.DecName = "N";
  ws.GhaDeg = 110;
  ws.GhaMin = 11;
  ws.LonDeg = 150;
  ws.LonMin = 44;
  ws.LonName = "W";
  ws.HoDeg = 50;
  ws.HoMin = 0;
  ws.HoSign = "+";
}

// A worksheet as the program starts with it.
inline Worksheet StartWorksheet() {
  Worksheet ws;
  SetSightDefaults(ws);
  return ws;
}

}  // namespace sextaro
