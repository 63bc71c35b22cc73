#include "fix/TableMethod.h"

#include <cmath>
#include <string>

#include "angles/AngleMath.h"
#include "angles/AngleWriter.h"
#include "console/Stops.h"
#include "sight/SightReduction.h"
#include "worksheet/Worksheet.h"

namespace sextaro::fix {

namespace {

// Whole degrees and minutes of a magnitude, as the entries take them.
void Split(double deg, double& whole, double& minutes) {
  const double magnitude = std::fabs(deg);
  whole = std::trunc(magnitude);
  minutes = (magnitude - whole) * 60;
}

}  // namespace

bool TableTabulates(double decDeg) {
  return std::fabs(decDeg) <= kLastTabulatedDecDeg;
}

std::string BeyondTheTable(double decDeg) {
  return angles::DegMinText(std::fabs(decDeg)) +
         " is beyond the HO-214 table, which tabulates declinations 0\xC2\xB0 to " +
         angles::DegMinText(kLastTabulatedDecDeg) + " N or S";
}

TableReduction ReduceByTable(const Position& dr, double ghaDeg, double decDeg, double hoDeg) {
  if (!TableTabulates(decDeg)) {
    throw FatalError{"Dec " + angles::DegMinText(std::fabs(decDeg)) + " beyond its " +
                     angles::DegMinText(kLastTabulatedDecDeg)};
  }
  Worksheet ws = StartWorksheet();
  Split(dr.LatDeg, ws.LatDeg, ws.LatMin);
  ws.LatName = dr.LatDeg < 0 ? "S" : "N";
  Split(decDeg, ws.DecDeg, ws.DecMin);
  ws.DecName = decDeg < 0 ? "S" : "N";
  Split(ghaDeg, ws.GhaDeg, ws.GhaMin);
  Split(dr.LonDeg, ws.LonDeg, ws.LonMin);
  ws.LonName = dr.LonDeg < 0 ? "W" : "E";
  Split(hoDeg, ws.HoDeg, ws.HoMin);
  ws.HoSign = hoDeg < 0 ? "-" : "+";
  const SightReduction sr = ReduceSight(ws, Method::D);
  return {{sr.ApLat, angles::Wrap180Closed(sr.ApLon)},
          angles::Wrap360AsPrinted(sr.ApLha),
          sr.Hc,
          angles::Wrap360AsPrinted(sr.Zn),
          -sr.HcMinusHo * 60};
}

}  // namespace sextaro::fix
