#include "fix/MeridianLatitude.h"

#include <cmath>

namespace sextaro::fix {

namespace {
constexpr long double kDegPerRad = 57.295779513082320876798L;
constexpr long double kPi = 3.141592653589793238462643L;
}  // namespace

std::optional<double> LatitudeAtLongitude(double hoDeg, double decDeg, double lhaDeg,
                                          double nearLatDeg) {
  const long double d = decDeg / kDegPerRad;
  const long double a = std::sin(d);
  const long double b = std::cos(d) * std::cos(lhaDeg / kDegPerRad);
  const long double r = std::hypot(a, b);
  if (r < 1e-12L) return std::nullopt;
  const long double s = std::sin(hoDeg / kDegPerRad) / r;
  if (std::fabs(s) > 1) return std::nullopt;
  const long double theta = std::atan2(b, a);
  std::optional<double> best;
  for (long double l : {std::asin(s) - theta, kPi - std::asin(s) - theta}) {
    // Into -pi .. pi, then only true latitudes.
    l = std::remainder(l, 2 * kPi);
    if (std::fabs(l) > kPi / 2) continue;
    const double deg = static_cast<double>(l * kDegPerRad);
    if (!best || std::fabs(deg - nearLatDeg) < std::fabs(*best - nearLatDeg)) best = deg;
  }
  return best;
}

double MeridianAngle(double lhaDeg) {
  const double t = std::fmod(std::fabs(lhaDeg), 360.0);
  return t > 180 ? 360 - t : t;
}

}  // namespace sextaro::fix
