#include "plan/Sky.h"

#include <cmath>

#include "navmath/Triangle.h"

namespace sextaro::plan {

double LocalHourAngle(double ghaDeg, double lonDeg) {
  const double lha = std::fmod(ghaDeg + lonDeg, 360.0);
  return lha < 0 ? lha + 360 : lha;
}

Horizontal HorizontalOf(const almanac::Place& place, const Position& at) {
  const DirectSolution solved =
      SolveDirect(at.LatDeg, place.DecDeg, LocalHourAngle(place.GhaDeg, at.LonDeg),
                  at.LatDeg >= 0 ? "N" : "S", place.DecDeg >= 0 ? "N" : "S");
  return {solved.Hc, solved.Zn};
}

double SecondsBetween(const almanac::Instant& from, const almanac::Instant& to) {
  return ((to.Ut1Jd1 - from.Ut1Jd1) + (to.Ut1Jd2 - from.Ut1Jd2)) * 86400.0;
}

}  // namespace sextaro::plan
