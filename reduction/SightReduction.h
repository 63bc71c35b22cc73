// A sight reduced to a line of position by the intercept method and the
// HO-214 table, from its fourteen entries: the values main-menu entries 2, 3
// and 4 print, and that the companion takes without a screen.
//
// Latitudes and declinations are north positive, longitudes east positive,
// local hour angles 0 to 360, meridian angles 0 to 180 with a sign text ("+"
// west, "-" east) and a name ("W" or "E"). Angles are decimal degrees.
#pragma once

#include <string>

#include "navmath/TableEntry.h"
#include "navmath/Triangle.h"
#include "navmath/WorkingValues.h"
#include "worksheet/SightEntries.h"

namespace sextaro {

struct EstimatedPosition {
  double Lat = 0;  // not limited
  double Lon = 0;  // -180 to 180
};

// The values of one sight reduction. The menu workflows keep its table entry
// in the worksheet; the rest is dropped when the reduction ends.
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

  // The table entry: its inputs (ExactDec rounded to the table) and its line,
  // DeltaD and for the hour-angle methods DeltaT signed positive where the
  // altitude grows toward the exact value; Alt is rounded to 0.1' once the
  // corrections are computed.
  WorkingValues Working;
  TableEntry Table;

  // The reduction.
  double DCorr = 0;
  double Hc = 0;
  double AzDiff = 0;
  double AzCorr = 0;
  double Z = 0;
  double Zn = 0;
  double HcMinusHo = 0;  // the intercept, degrees; positive is away
  std::string TowardAway;
  double TDif = 0;
  double TCorr = 0;
  double DeltaL = 0;  // hundredths of a minute, signed
  double LDif = 0;
  double LCorr = 0;

  // The line of position.
  EstimatedPosition Ep;
  double BodyError = 0;  // Ho minus the altitude at the EP, degrees
  DirectSolution Verify{};
};

// Every value of the reduction from the fourteen sight entries (names
// already capitals): the AP, the table entry, the corrections, Hc, Z, Zn, the
// intercept, the EP, the error against the body and the direct check. Without
// zCorrection, Z is the tabulated one. An arithmetic failure throws FatalError
// as on the screen.
SightReduction Reduce(const SightEntries& entries, Method method, bool zCorrection);

// The steps of Reduce after SightFromEntries (reduction/AssumedPosition.h),
// for a workflow that prints each part as soon as it is computed.
//
// The AP and the table entry, from entries already converted.
void EnterReduction(SightReduction& sr, const SightEntries& entries, Method method);
// The corrections, Hc, Z, Zn and the intercept; Alt of sr.Table rounded to
// 0.1'.
void ComputeCorrections(SightReduction& sr, const SightEntries& entries, Method method,
                        bool zCorrection);
// The EP on the line of position, its miss against the body, and the check.
void SolveLineOfPosition(SightReduction& sr, const SightEntries& entries, Method method);

// Whether the method applies the t correction, and the L correction.
bool CorrectsHourAngle(Method method);
bool CorrectsLatitude(Method method);

// Where the line of position is plotted from, as the intercept line names it.
struct PlottingPosition {
  double Lat;
  double Lon;
  double Lha;
  const char* Text;  // "AP Lat and AP Lon"
};
PlottingPosition PlottingPositionOf(const SightReduction& sr, Method method);

}  // namespace sextaro
