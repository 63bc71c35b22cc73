// The fourteen sight entries of two worked examples as a user types them
// (the minutes that are neither whole nor half as their single-precision
// values), for tests that reduce them without the examples menu.
#pragma once

#include "worksheet/Worksheet.h"

namespace sextaro::testing {

// "EXAMPLE 3", reduced by the d and t corrections.
inline void EnterExample3(Worksheet& ws) {
  ws.LatDeg = 39, ws.LatMin = 12, ws.LatName = "S";
  ws.DecDeg = 14, ws.DecMin = double{55.3f}, ws.DecName = "S";
  ws.GhaDeg = 131, ws.GhaMin = double{1.1f};
  ws.LonDeg = 43, ws.LonMin = 45, ws.LonName = "W";
  ws.HoDeg = 11, ws.HoMin = double{36.7f}, ws.HoSign = "+";
}

// "EXAMPLE 6-3", reduced by the d, t and L corrections.
inline void EnterExample63(Worksheet& ws) {
  ws.LatDeg = 37, ws.LatMin = 28, ws.LatName = "S";
  ws.DecDeg = 12, ws.DecMin = double{34.9f}, ws.DecName = "N";
  ws.GhaDeg = 262, ws.GhaMin = double{29.9f};
  ws.LonDeg = 132, ws.LonMin = 35, ws.LonName = "E";
  ws.HoDeg = 30, ws.HoMin = 26.5, ws.HoSign = "+";
}

}  // namespace sextaro::testing
