// Differences of angles for the almanac's tests.
#pragma once

#include <cmath>

namespace sextaro::almanac {

// a - b in arc-minutes, taken the short way round the circle.
inline double ArcminDifference(double aDeg, double bDeg) {
  double d = std::fmod(aDeg - bDeg, 360.0);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d * 60;
}

}  // namespace sextaro::almanac
