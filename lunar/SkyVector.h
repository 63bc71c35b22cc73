// Directions on the sky as unit vectors, and the angle between two of them:
// the lunar's arithmetic is done on vectors so that the parallax can be taken
// toward the Earth's centre, wherever that lies from the observer's zenith.
#pragma once

#include <array>
#include <cmath>

#include "angles/AngleMath.h"

namespace sextaro::lunar {

using Vec3 = std::array<double, 3>;

inline double Dot(const Vec3& a, const Vec3& b) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

inline double Length(const Vec3& a) {
  return std::sqrt(Dot(a, a));
}

inline Vec3 Plus(const Vec3& a, const Vec3& b, double bTimes = 1) {
  return {a[0] + bTimes * b[0], a[1] + bTimes * b[1], a[2] + bTimes * b[2]};
}

inline Vec3 Scaled(const Vec3& a, double factor) {
  return {a[0] * factor, a[1] * factor, a[2] * factor};
}

// The angle between two vectors, degrees, 0 to 180: atan2 of the cross and
// the dot product, exact near 0 and 180 where acos is not.
inline double AngleBetweenDeg(const Vec3& a, const Vec3& b) {
  const Vec3 cross = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2],
                      a[0] * b[1] - a[1] * b[0]};
  return angles::ToDeg(std::atan2(Length(cross), Dot(a, b)));
}

// The direction of an altitude and azimuth (from north, through east) in the
// observer's frame: east, north, up.
inline Vec3 FromAltAz(double altDeg, double azDeg) {
  const double h = angles::ToRad(altDeg);
  const double a = angles::ToRad(azDeg);
  return {std::sin(a) * std::cos(h), std::cos(a) * std::cos(h), std::sin(h)};
}

// The altitude of a direction in that frame, degrees.
inline double AltitudeDeg(const Vec3& enu) {
  return angles::ToDeg(std::atan2(enu[2], std::hypot(enu[0], enu[1])));
}

// The direction of a GHA and declination in a frame fixed to the Earth (the
// x axis toward Greenwich on the equator, z toward the north pole).
inline Vec3 FromGhaDec(double ghaDeg, double decDeg) {
  const double g = angles::ToRad(ghaDeg);
  const double d = angles::ToRad(decDeg);
  return {std::cos(d) * std::cos(g), -std::cos(d) * std::sin(g), std::sin(d)};
}

}  // namespace sextaro::lunar
