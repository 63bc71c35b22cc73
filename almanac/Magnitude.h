// Visual magnitudes of the planets: the Astronomical Almanac's expressions
// (as in Meeus, Astronomical Algorithms, 2nd ed., ch. 41):
//   Venus   -4.40 + 5 lg(r D) + 0.0009 i + 0.000239 i^2 - 0.00000065 i^3
//   Mars    -1.52 + 5 lg(r D) + 0.016 i
//   Jupiter -9.40 + 5 lg(r D) + 0.005 i
//   Saturn  -8.88 + 5 lg(r D) + 0.044 |dU| - 2.60 sin|B| + 1.25 sin^2 B
// r and D the distances from the Sun and the Earth in AU, i the phase angle
// in degrees, B the Earth's saturnicentric latitude over the ring plane, dU
// the difference of the saturnicentric longitudes of the Sun and the Earth
// in the ring plane, degrees.
#pragma once

#include "almanac/DateFrame.h"

namespace sextaro::almanac {

double PlanetMagnitude(int planet, double sunDistanceAu, double earthDistanceAu,
                       double phaseAngleDeg, double ringTiltDeg, double ringLongitudeDiffDeg);

struct SaturnRing {
  double TiltDeg = 0;           // B
  double LongitudeDiffDeg = 0;  // dU
};
// From Saturn's geocentric and heliocentric vectors (ICRS axes) and the
// ring plane's pole (IAU: RA 40.589 - 0.036 T, Dec 83.537 - 0.004 T).
SaturnRing SaturnRingAspect(const double fromEarth[3], const double fromSun[3],
                            const DateFrame& frame);

}  // namespace sextaro::almanac
