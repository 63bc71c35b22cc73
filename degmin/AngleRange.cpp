/*
 * Folds angles by the remainder of a whole circle.
 */
#include "degmin/AngleRange.h"

#include <cmath>

namespace sextaro::degmin {

double OnCircleDeg(double deg) {
  constexpr double kPrintedAsFull = 360 - 1e-9;
  double r = std::fmod(deg, 360.0);
  // fmod keeps the sign of its argument: -0.5 stays -0.5 and becomes 359.5 here.
  if (r < 0) r += 360;
  return r >= kPrintedAsFull ? 0 : r;
}

double LongitudeDeg(double deg) {
  return std::remainder(deg, 360.0);
}

double AzimuthAngleDeg(double zDeg) {
  const double r = OnCircleDeg(zDeg);
  return r > 180 ? 360 - r : r;
}

}  // namespace sextaro::degmin
