/*
 * Hands an almanac place to the fix's direct solution and keeps its altitude and azimuth.
 */
#include "plan/Sky.h"

#include "fix/Intercept.h"

namespace sextaro::plan {

Horizontal HorizontalOf(const almanac::Place& place, const fix::Position& at) {
  const DirectSolution solved = fix::DirectAt(at, place.GhaDeg, place.DecDeg);
  return {solved.Hc, solved.Zn};
}

}  // namespace sextaro::plan
