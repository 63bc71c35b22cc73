// The companion's angle arithmetic: degrees and radians, angles brought
// within a range of the circle, and the Mercator ordinate. Every angle in
// degrees unless its name says radians.
//
// The ranges, each defined here once:
//   Wrap360        [0, 360)      hour angles, azimuths, right ascensions,
//                                and the change of an angle that only grows
//   Wrap180        [-180, 180)   a longitude of a position, one value to a
//                                meridian (the date line is -180), and the
//                                short way between two directions
//   Wrap180Closed  [-180, 180]   a longitude that keeps the side it was
//                                reckoned on: 180 stays 180 (E) and -180
//                                stays -180 (W), as 540 is 180 and -540
//                                is -180; the worked AP and EP, the zones
//   Fold180        [0, 180]      the angle either side of a direction,
//                                without its side (190 is 170, -0.5 is 0.5)
// Each is exact (no rounding beyond the one that Wrap360 needs to lift a
// negative remainder), and -0 comes back as 0. A NaN or an infinity is an
// internal error: each throws std::logic_error rather than give a
// plausible angle.
//
// The interactive program's triangle keeps its own pi (navmath/Triangle.h):
// its screens depend on that arithmetic to the last digit.
#pragma once

#include <cmath>
#include <concepts>
#include <numbers>
#include <stdexcept>

namespace sextaro::angles {

template <std::floating_point T>
inline constexpr T kDegPerRad = T{180} / std::numbers::pi_v<T>;

template <std::floating_point T>
constexpr T ToRad(T deg) {
  return deg / kDegPerRad<T>;
}

template <std::floating_point T>
constexpr T ToDeg(T rad) {
  return rad * kDegPerRad<T>;
}

namespace detail {
inline double Finite(double deg) {
  if (!std::isfinite(deg)) throw std::logic_error("an angle is not a finite number");
  return deg;
}
}  // namespace detail

inline double Wrap360(double deg) {
  // fmod is exact; adding 360 to a tiny negative remainder can round up to 360.
  double r = std::fmod(detail::Finite(deg), 360.0);
  if (r < 0) r += 360;
  return r == 360 ? 0 : r + 0.0;
}

inline double Wrap180(double deg) {
  const double r = std::remainder(detail::Finite(deg), 360.0);
  return r == 180 ? -180 : r + 0.0;
}

inline double Wrap180Closed(double deg) {
  const double r = std::remainder(detail::Finite(deg), 360.0);
  // remainder rounds a half turn to even: 540 would come back as -180.
  if (std::fabs(r) == 180) return std::copysign(180.0, deg);
  return r + 0.0;
}

inline double Fold180(double deg) {
  const double r = std::fmod(std::fabs(detail::Finite(deg)), 360.0);
  return r > 180 ? 360 - r : r;
}

// Wrap360 for a value to be printed: within 1e-9 below 360, where twelve
// significant digits would print 360, it is 0.
inline double Wrap360AsPrinted(double deg) {
  constexpr double kPrintedAsFull = 360 - 1e-9;
  const double r = Wrap360(deg);
  return r >= kPrintedAsFull ? 0 : r;
}

// The Mercator ordinate of a latitude on the sphere, in radians (times
// 60 kDegPerRad for meridional parts in minutes of arc):
// ln tan(45 + lat/2) (Bowditch, American Practical Navigator, on the
// Mercator projection).
template <std::floating_point T>
T MeridionalPartsRad(T latDeg) {
  return std::log(std::tan(ToRad(T{45} + latDeg / 2)));
}

}  // namespace sextaro::angles
