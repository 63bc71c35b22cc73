#include "fix/DeadReckoning.h"

#include <algorithm>
#include <cmath>

#include "angles/AngleMath.h"

namespace sextaro::fix {

namespace {

using angles::ToDeg;
using angles::Wrap180;

// The run's arithmetic is in long double.
long double Rad(long double degrees) {
  return angles::ToRad(degrees);
}

// A course due north or south: its rhumb line is the meridian.
bool Meridional(double courseDeg) {
  return std::fmod(courseDeg, 180.0) == 0;
}

}  // namespace

bool AtPole(const Position& p) {
  return std::fabs(p.LatDeg) >= 90;
}

bool RhumbReachesPole(const Position& from, double courseDeg, double distanceNm) {
  if (distanceNm == 0 || Meridional(courseDeg)) return false;
  if (AtPole(from)) return true;
  const long double lat2 = from.LatDeg + distanceNm * std::cos(Rad(courseDeg)) / 60.0L;
  return std::fabs(lat2) >= 90;
}

Position AlongRhumb(const Position& from, double courseDeg, double distanceNm) {
  const long double c = Rad(courseDeg);
  const long double dLatDeg = distanceNm * std::cos(c) / 60.0L;
  long double lat2 = from.LatDeg + dLatDeg;
  if (Meridional(courseDeg) || AtPole(from)) {
    // Along the meridian: each pass over a pole folds the latitude back and
    // turns to the meridian opposite.
    double lon = from.LonDeg;
    lat2 = std::fmod(lat2 + 90.0L, 360.0L);
    if (lat2 < 0) lat2 += 360;
    lat2 -= 90;  // now -90 to 270
    if (lat2 > 90) {
      lat2 = 180 - lat2;
      lon += 180;
    }
    return {static_cast<double>(lat2), Wrap180(lon)};
  }
  if (std::fabs(lat2) >= 90) return {lat2 > 0 ? 90.0 : -90.0, from.LonDeg};
  const long double dPhi = Rad(lat2 - from.LatDeg);
  const long double dPsi =
      angles::MeridionalPartsRad(lat2) - angles::MeridionalPartsRad<long double>(from.LatDeg);
  // The ratio of latitude to meridional-part difference: the cosine of the
  // middle latitude for a course near east or west, where both vanish.
  const long double q =
      std::fabs(dPhi) > 1e-12L ? dPhi / dPsi : std::cos(Rad(from.LatDeg + dLatDeg / 2));
  const long double dLonDeg = distanceNm * std::sin(c) / 60.0L / q;
  return {static_cast<double>(lat2), Wrap180(static_cast<double>(from.LonDeg + dLonDeg))};
}

Position GreatCircleStep(const Position& from, const Offset& offset) {
  const long double d = Rad(std::hypot(offset.NorthNm, offset.EastNm) / 60.0L);
  const long double b = std::atan2(static_cast<long double>(offset.EastNm), offset.NorthNm);
  if (AtPole(from) && d > 0) {
    // North and east at a pole are those of its meridian `from.LonDeg` as
    // it reaches the pole: north runs on over the pole (down the meridian
    // opposite at the North Pole, back up its own at the South), east a
    // quarter of the way round.
    const double bearingDeg = static_cast<double>(ToDeg(b));
    const double lon = from.LatDeg > 0 ? from.LonDeg + 180 - bearingDeg : from.LonDeg + bearingDeg;
    const double lat = (from.LatDeg > 0 ? 90.0 : -90.0) -
                       std::copysign(static_cast<double>(ToDeg(d)), from.LatDeg);
    return {lat, Wrap180(lon)};
  }
  const long double lat1 = Rad(from.LatDeg);
  const long double sinLat2 =
      std::sin(lat1) * std::cos(d) + std::cos(lat1) * std::sin(d) * std::cos(b);
  const long double lat2 = std::asin(std::clamp(sinLat2, -1.0L, 1.0L));
  const long double dLon = std::atan2(std::sin(b) * std::sin(d) * std::cos(lat1),
                                      std::cos(d) - std::sin(lat1) * sinLat2);
  return {static_cast<double>(ToDeg(lat2)),
          Wrap180(static_cast<double>(from.LonDeg + ToDeg(dLon)))};
}

double DistanceNm(const Position& a, const Position& b) {
  // The haversine, which keeps its digits for short distances.
  const long double dLat = Rad(b.LatDeg - a.LatDeg), dLon = Rad(b.LonDeg - a.LonDeg);
  const long double h = std::pow(std::sin(dLat / 2), 2) + std::cos(Rad(a.LatDeg)) *
                                                              std::cos(Rad(b.LatDeg)) *
                                                              std::pow(std::sin(dLon / 2), 2);
  return static_cast<double>(ToDeg(2 * std::asin(std::sqrt(std::clamp(h, 0.0L, 1.0L)))) * 60);
}

double HoursBetween(const almanac::Instant& a, const almanac::Instant& b) {
  const double days = (b.Ut1Jd1 - a.Ut1Jd1) + (b.Ut1Jd2 - a.Ut1Jd2);
  return days * 24.0;
}

Position DeadReckon(const Track& track, const almanac::Instant& when) {
  return AlongRhumb(track.At, track.CourseDeg, track.SpeedKn * HoursBetween(track.Time, when));
}

Offset OffsetFrom(const Position& origin, const Position& p) {
  const double dLon = Wrap180(p.LonDeg - origin.LonDeg);
  return {(p.LatDeg - origin.LatDeg) * 60.0,
          dLon * 60.0 * static_cast<double>(std::cos(Rad(origin.LatDeg)))};
}

Position PositionAt(const Position& origin, const Offset& offset) {
  return {origin.LatDeg + offset.NorthNm / 60.0,
          Wrap180(origin.LonDeg +
                  offset.EastNm / 60.0 / static_cast<double>(std::cos(Rad(origin.LatDeg))))};
}

}  // namespace sextaro::fix
