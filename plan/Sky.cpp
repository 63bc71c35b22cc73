#include "plan/Sky.h"

#include <cmath>

#include "navmath/Triangle.h"

namespace sextaro::plan {

double LocalHourAngle(double ghaDeg, double lonDeg) {
  const double lha = std::fmod(ghaDeg + lonDeg, 360.0);
  return lha < 0 ? lha + 360 : lha;
}

Horizontal HorizontalOf(const almanac::Place& place, const fix::Position& at) {
  const DirectSolution solved =
      SolveDirect(at.LatDeg, place.DecDeg, LocalHourAngle(place.GhaDeg, at.LonDeg),
                  at.LatDeg >= 0 ? "N" : "S", place.DecDeg >= 0 ? "N" : "S");
  return {solved.Hc, solved.Zn};
}

}  // namespace sextaro::plan
