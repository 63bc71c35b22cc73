/*
 * Works out a planet's magnitude from its distances and phase angle, with the tilt from
 * SaturnRingTiltDeg as a further input for Saturn alone.
 */
#include "almanac/Magnitude.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

#include "almanac/DateFrame.h"
#include "almanac/PlanetTheory.h"

namespace sextaro::almanac {

double PlanetMagnitude(int planet, double sunDistanceAu, double earthDistanceAu,
                       double phaseAngleDeg, double ringTiltDeg) {
  // The inverse-square law in magnitudes: a product of 1 adds nothing, a product of 10 adds 5.
  const double distance = 5 * std::log10(sunDistanceAu * earthDistanceAu);
  const double i = phaseAngleDeg;
  switch (planet) {
    case kVenus:
      // A separate curve for the thin crescent. At 163.7 degrees the two give about -0.59 and
      // -0.60 before the distance term, so they nearly join.
      if (i >= 163.7) return distance + 236.05828 + i * (-2.81914 + i * 8.39034e-3);
      return distance - 4.384 + i * (-1.044e-3 + i * (3.687e-4 + i * (-2.814e-6 + i * 8.938e-9)));
    case kMars:
      return distance - 1.601 + i * (0.02267 - i * 0.0001302);
    case kJupiter:
      return distance - 9.395 + i * (-3.7e-4 + i * 6.16e-4);
    default: {
      // Either face of the rings brightens the planet, so the sign is dropped; edge-on, both ring
      // terms vanish.
      const double sinB = std::sin(std::abs(ringTiltDeg) * ERFA_DD2R);
      return distance - 8.914 - 1.825 * sinB + 0.026 * i - 0.378 * sinB * std::exp(-2.25 * i);
    }
  }
}

double SaturnRingTiltDeg(const double fromEarth[3], double tt1, double tt2) {
  const double t = ((tt1 - ERFA_DJ00) + tt2) / ERFA_DJC;
  double pole[3];
  eraS2c((40.589 - 0.036 * t) * ERFA_DD2R, (83.537 - 0.004 * t) * ERFA_DD2R, pole);
  // Seen from Saturn the Earth lies the other way.
  double u[3];
  double distance = 0;
  eraPn(In(fromEarth), &distance, u);
  // Positive when the Earth is on the side of the ring plane that the pole points to.
  return -std::asin(eraPdp(u, pole)) * ERFA_DR2D;
}

}  // namespace sextaro::almanac
