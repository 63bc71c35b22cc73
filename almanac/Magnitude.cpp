#include "almanac/Magnitude.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

#include "almanac/PlanetTheory.h"

namespace sextaro::almanac {

double PlanetMagnitude(int planet, double sunDistanceAu, double earthDistanceAu,
                       double phaseAngleDeg, double ringTiltDeg, double ringLongitudeDiffDeg) {
  const double distance = 5 * std::log10(sunDistanceAu * earthDistanceAu);
  const double i = phaseAngleDeg;
  switch (planet) {
    case kVenus:
      return -4.40 + distance + i * (0.0009 + i * (0.000239 - i * 0.00000065));
    case kMars:
      return -1.52 + distance + 0.016 * i;
    case kJupiter:
      return -9.40 + distance + 0.005 * i;
    default: {
      const double sinB = std::sin(std::abs(ringTiltDeg) * ERFA_DD2R);
      return -8.88 + distance + 0.044 * std::abs(ringLongitudeDiffDeg) - 2.60 * sinB +
             1.25 * sinB * sinB;
    }
  }
}

SaturnRing SaturnRingAspect(const double fromEarth[3], const double fromSun[3],
                            const DateFrame& frame) {
  const double t = ((frame.TtJd1 - ERFA_DJ00) + frame.TtJd2) / ERFA_DJC;
  double pole[3];
  eraS2c((40.589 - 0.036 * t) * ERFA_DD2R, (83.537 - 0.004 * t) * ERFA_DD2R, pole);
  // Directions from Saturn to the Earth and to the Sun.
  double toEarth[3];
  double toSun[3];
  eraSxp(-1.0, In(fromEarth), toEarth);
  eraSxp(-1.0, In(fromSun), toSun);
  // The ring plane's own axes: x toward its node on the equator, y = pole x x.
  const double z[3] = {0, 0, 1};
  double x[3];
  double y[3];
  eraPxp(In(z), pole, x);
  double norm = 0;
  eraPn(x, &norm, x);
  eraPxp(pole, x, y);
  auto longitude = [&](const double* v) {
    return std::atan2(eraPdp(In(v), y), eraPdp(In(v), x)) * ERFA_DR2D;
  };
  double earthDistance = 0;
  double u[3];
  eraPn(toEarth, &earthDistance, u);
  SaturnRing ring;
  ring.TiltDeg = std::asin(eraPdp(u, pole)) * ERFA_DR2D;
  double du = std::fmod(longitude(toSun) - longitude(toEarth), 360.0);
  if (du > 180) du -= 360;
  if (du < -180) du += 360;
  ring.LongitudeDiffDeg = du;
  return ring;
}

}  // namespace sextaro::almanac
