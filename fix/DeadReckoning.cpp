#include "fix/DeadReckoning.h"

#include <cmath>

namespace sextaro::fix {

namespace {

constexpr long double kDegPerRad = 57.295779513082320876798L;
constexpr double kLatLimit = 89.9999;

long double Rad(long double degrees) {
  return degrees / kDegPerRad;
}

// -180 to 180.
double WrapLongitude(double lon) {
  double wrapped = std::fmod(lon + 180.0, 360.0);
  if (wrapped < 0) wrapped += 360.0;
  return wrapped - 180.0;
}

// Meridional part of a latitude, radians of the Mercator ordinate.
long double MeridionalPart(long double latDeg) {
  return std::log(std::tan(Rad(45.0L + latDeg / 2)));
}

}  // namespace

Position AlongRhumb(const Position& from, double courseDeg, double distanceNm) {
  const long double c = Rad(courseDeg);
  const long double dLatDeg = distanceNm * std::cos(c) / 60.0L;
  long double lat2 = from.LatDeg + dLatDeg;
  if (lat2 > kLatLimit) lat2 = kLatLimit;
  if (lat2 < -kLatLimit) lat2 = -kLatLimit;
  const long double dPhi = Rad(lat2 - from.LatDeg);
  const long double dPsi = MeridionalPart(lat2) - MeridionalPart(from.LatDeg);
  // The ratio of latitude to meridional-part difference: the cosine of the
  // middle latitude for a course near east or west, where both vanish.
  const long double q =
      std::fabs(dPhi) > 1e-12L ? dPhi / dPsi : std::cos(Rad(from.LatDeg + dLatDeg / 2));
  const long double dLonDeg = distanceNm * std::sin(c) / 60.0L / q;
  return {static_cast<double>(lat2), WrapLongitude(static_cast<double>(from.LonDeg + dLonDeg))};
}

double HoursBetween(const almanac::Instant& a, const almanac::Instant& b) {
  const double days = (b.Ut1Jd1 - a.Ut1Jd1) + (b.Ut1Jd2 - a.Ut1Jd2);
  return days * 24.0;
}

Position DeadReckon(const Track& track, const almanac::Instant& when) {
  return AlongRhumb(track.At, track.CourseDeg, track.SpeedKn * HoursBetween(track.Time, when));
}

Offset OffsetFrom(const Position& origin, const Position& p) {
  const double dLon = WrapLongitude(p.LonDeg - origin.LonDeg);
  return {(p.LatDeg - origin.LatDeg) * 60.0,
          dLon * 60.0 * static_cast<double>(std::cos(Rad(origin.LatDeg)))};
}

Position PositionAt(const Position& origin, const Offset& offset) {
  return {origin.LatDeg + offset.NorthNm / 60.0,
          WrapLongitude(origin.LonDeg +
                        offset.EastNm / 60.0 / static_cast<double>(std::cos(Rad(origin.LatDeg))))};
}

}  // namespace sextaro::fix
