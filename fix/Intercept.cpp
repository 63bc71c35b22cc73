/*
 * Turns a position and a body's GHA and declination into an LHA, then solves the triangle from it;
 * the intercept follows from the Hc of that solution.
 */
#include "fix/Intercept.h"

#include <cmath>

#include "angles/AngleMath.h"

namespace sextaro::fix {

double LocalHourAngle(double ghaDeg, double lonDeg) {
  return angles::Wrap360(ghaDeg + lonDeg);
}

DirectSolution DirectAt(const Position& at, double ghaDeg, double decDeg) {
  return SolveDirect(at.LatDeg, decDeg, LocalHourAngle(ghaDeg, at.LonDeg),
                     at.LatDeg < 0 ? "S" : "N", decDeg < 0 ? "S" : "N");
}

Intercept InterceptAt(const Position& at, double ghaDeg, double decDeg, double hoDeg) {
  Intercept i;
  i.LhaDeg = LocalHourAngle(ghaDeg, at.LonDeg);
  const DirectSolution s = DirectAt(at, ghaDeg, decDeg);
  i.HcDeg = s.Hc;
  i.ZnDeg = s.Zn;
  // A degree is 60 NM: Ho 30.5 against Hc 30.3 gives 12 NM toward.
  i.InterceptNm = (hoDeg - s.Hc) * 60;
  return i;
}

}  // namespace sextaro::fix
