// The first half of every sight reduction: the fourteen sight entries turned
// into signed decimal degrees, the assumed position (AP) at which the HO-214
// table is entered without interpolation, and the signed table differences.
//
// Latitudes and declinations are north positive, longitudes east positive,
// local hour angles 0 to 360, meridian angles 0 to 180 with a sign text ("+"
// west, "-" east) and a name ("W" or "E").
#pragma once

#include <string>

namespace sextaro {

class Console;
struct Worksheet;

// The three methods differ in how the AP longitude and the table hour angle
// are chosen and in the corrections applied to the tabulated altitude.
enum Method {
  MethodD,    // AP longitude moved to a whole-degree LHA; d correction only
  MethodDT,   // AP at the DR longitude; d and t corrections
  MethodDTL,  // as MethodDT; d, t and L corrections, plotted from the DR
};

// The values of one sight reduction; dropped when the reduction ends.
struct SightReduction {
  // From the entries.
  double DrLat = 0;
  double Dec = 0;
  double Ho = 0;
  double Gha = 0;  // as entered, not reduced to 0-360
  double DrLon = 0;
  double DrLha = 0;

  // The assumed position and the table hour angle.
  double ApLat = 0;  // a whole number of degrees
  double ApLon = 0;
  double ApLha = 0;  // the LHA the true-azimuth rule is given
  double WorkLha = 0;
  std::string WorkHaSign;
  std::string WorkHaName;
  std::string ExactHaSign;
  std::string ExactHaName;
  bool ContraryName = false;

  // The reduction.
  double DCorr = 0;
  double Hc = 0;
  double AzDiff = 0;
  double AzCorr = 0;
  double Z = 0;
  double Zn = 0;
  double HcMinusHo = 0;
  std::string TowardAway;
  double TDif = 0;
  double TCorr = 0;
  double DeltaL = 0;  // hundredths of a minute, signed
  double LDif = 0;
  double LCorr = 0;
};

// Asks the fourteen sight entries in four groups, each group converted (and
// its lower-case name rewritten in the worksheet) right after its last entry.
SightReduction EnterSight(Console& con, Worksheet& ws);

// Fills the AP, the table and DR meridian angles and the name relation, and
// sets the working values of the table entry (ExactDec rounded to the table).
void ChooseAssumedPosition(SightReduction& sr, Worksheet& ws, Method method);

// Computes ws.Table and signs its DeltaD, and for MethodDT and MethodDTL its
// DeltaT: positive when the altitude grows toward the exact value. The
// tabulated Az becomes the default AzEntry of star identification.
void EnterTable(Worksheet& ws, Method method);

}  // namespace sextaro
