/*
 * Solves the altitude equation for latitude in closed form, and times a moving ship's greatest
 * altitude relative to the meridian passage. The functions share no state.
 */
#include "fix/MeridianLatitude.h"

#include <cmath>
#include <numbers>

#include "angles/AngleMath.h"

namespace sextaro::fix {

std::optional<double> LatitudeAtLongitude(double hoDeg, double decDeg, double lhaDeg,
                                          double nearLatDeg) {
  const long double d = angles::ToRad<long double>(decDeg);
  const long double a = std::sin(d);
  const long double b = std::cos(d) * std::cos(angles::ToRad<long double>(lhaDeg));
  const long double r = std::hypot(a, b);
  // With declination 0 and LHA 90 both terms vanish: the altitude is zero at every latitude, so
  // none can be chosen.
  if (r < 1e-12L) return std::nullopt;
  const long double s = std::sin(angles::ToRad<long double>(hoDeg)) / r;
  if (std::fabs(s) > 1) return std::nullopt;
  const long double theta = std::atan2(b, a);
  std::optional<double> best;
  constexpr long double kPi = std::numbers::pi_v<long double>;
  // A sine has two angles: Ho 60, declination 20 and LHA 0 give theta 70, hence latitudes -10 and
  // 50.
  for (long double l : {std::asin(s) - theta, kPi - std::asin(s) - theta}) {
    // Into -pi .. pi, then only true latitudes.
    l = std::remainder(l, 2 * kPi);
    if (std::fabs(l) > kPi / 2) continue;
    const double deg = static_cast<double>(angles::ToDeg(l));
    if (!best || std::fabs(deg - nearLatDeg) < std::fabs(*best - nearLatDeg)) best = deg;
  }
  return best;
}

double MeridianAngle(double lhaDeg) {
  return angles::Fold180(lhaDeg);
}

double GreatestAltitudeHours(double latDeg, double decDeg, double meridianRateArcminPerHour,
                             double hourAngleRateDegPerHour) {
  const double rateRadPerHour = angles::ToRad(meridianRateArcminPerHour / 60);
  const double w = angles::ToRad(hourAngleRateDegPerHour);
  const double tangents =
      std::fabs(std::tan(angles::ToRad(latDeg)) - std::tan(angles::ToRad(decDeg)));
  // The tangents enter as a magnitude, so the rate alone sets the sign.
  return rateRadPerHour * tangents / (w * w);
}

}  // namespace sextaro::fix
