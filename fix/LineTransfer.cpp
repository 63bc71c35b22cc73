#include "fix/LineTransfer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "angles/AngleMath.h"

namespace sextaro::fix {

namespace {

using Vector = std::array<long double, 3>;

// The unit vectors up, north and east at a position (x toward 0 E on the
// equator, z toward the North Pole).
struct LocalFrame {
  Vector Up, North, East;
};

LocalFrame FrameAt(const Position& p) {
  const long double lat = angles::ToRad<long double>(p.LatDeg);
  const long double lon = angles::ToRad<long double>(p.LonDeg);
  const long double sinLat = std::sin(lat), cosLat = std::cos(lat);
  const long double sinLon = std::sin(lon), cosLon = std::cos(lon);
  return {{cosLat * cosLon, cosLat * sinLon, sinLat},
          {-sinLat * cosLon, -sinLat * sinLon, cosLat},
          {-sinLon, cosLon, 0}};
}

long double Dot(const Vector& a, const Vector& b) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

}  // namespace

CarriedBody CarryLine(double ghaDeg, double decDeg, const Position& from, const Position& to) {
  // The geographic position has latitude Dec and east longitude -GHA.
  const Vector body = FrameAt({decDeg, -ghaDeg}).Up;
  const LocalFrame a = FrameAt(from), b = FrameAt(to);
  const long double up = Dot(body, a.Up), north = Dot(body, a.North), east = Dot(body, a.East);
  Vector carried{};
  for (size_t k = 0; k < 3; ++k) carried[k] = up * b.Up[k] + north * b.North[k] + east * b.East[k];
  const long double dec = std::asin(std::clamp(carried[2], -1.0L, 1.0L));
  const long double lon = std::atan2(carried[1], carried[0]);
  return {angles::Wrap360(static_cast<double>(-angles::ToDeg(lon))),
          static_cast<double>(angles::ToDeg(dec))};
}

}  // namespace sextaro::fix
