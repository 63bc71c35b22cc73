// Visual magnitudes of the planets: Mallama and Hilton (2018), "Computing
// apparent planetary magnitudes for The Astronomical Almanac", 5 lg(r D) plus
//   Venus   -4.384 - 1.044e-3 i + 3.687e-4 i^2 - 2.814e-6 i^3 + 8.938e-9 i^4
//           (i < 163.7), 236.05828 - 2.81914 i + 8.39034e-3 i^2 beyond
//   Mars    -1.601 + 0.02267 i - 0.0001302 i^2
//   Jupiter -9.395 - 3.7e-4 i + 6.16e-4 i^2
//   Saturn  -8.914 - 1.825 sin|B| + 0.026 i - 0.378 sin|B| exp(-2.25 i)
// r and D the distances from the Sun and the Earth in AU, i the phase angle
// in degrees, B the Earth's saturnicentric latitude over the ring plane.
#pragma once

namespace sextaro::almanac {

double PlanetMagnitude(int planet, double sunDistanceAu, double earthDistanceAu,
                       double phaseAngleDeg, double ringTiltDeg);

// B in degrees from Saturn's geocentric vector (ICRS axes) and the ring
// plane's pole (IAU: RA 40.589 - 0.036 T, Dec 83.537 - 0.004 T).
double SaturnRingTiltDeg(const double fromEarth[3], double tt1, double tt2);

}  // namespace sextaro::almanac
