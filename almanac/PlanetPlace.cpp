#include <erfa.h>
#include <erfam.h>

#include <cmath>

#include "almanac/ApparentPlace.h"
#include "almanac/PlanetTheory.h"
#include "almanac/SemiDiameter.h"

namespace sextaro::almanac {
namespace {

// The Nautical Almanac tabulates Venus and Mars at the centre of their light:
// the centroid of the lit part of a uniformly bright disk lies 4/(3 pi)
// SD (1 - cos i) from the centre toward the Sun, i the phase angle. Near
// inferior conjunction that is 0.4' for Venus.
void ToCentreOfLight(double sdRad, double phaseRad, const DateFrame& frame, double unit[3]) {
  double sun[3];
  double distance = 0;
  eraSxp(-1.0, In(frame.EarthHelio), sun);
  eraPn(sun, &distance, sun);
  // The direction toward the Sun across the sky at the planet.
  double across[3];
  eraPpsp(sun, -eraPdp(sun, unit), unit, across);
  double length = 0;
  eraPn(across, &length, across);
  const double shift = 4 / (3 * ERFA_DPI) * sdRad * (1 - std::cos(phaseRad));
  eraPpsp(unit, shift, across, unit);
  eraPn(unit, &length, unit);
}

}  // namespace

PlanetGeometry PlanetApparentPlace(const DateFrame& frame, int planet) {
  double pv[2][3];
  PlanetHeliocentric(planet, frame.TtJd1, frame.TtJd2, pv);
  PlanetGeometry g;
  // Light time: the planet where it was when the light left it, found by
  // iterating on the distance; its path over the light time is straight
  // to metres.
  double tau = 0;
  for (int i = 0; i < 3; ++i) {
    eraPpsp(pv[0], -tau, pv[1], g.FromSun);
    eraPmp(g.FromSun, In(frame.EarthHelio), g.FromEarth);
    tau = LightTimeDays(eraPm(g.FromEarth));
  }
  double apparent[3];
  Aberrate(frame, g.FromEarth, apparent);
  const double delta = eraPm(g.FromEarth);
  g.SunDistanceAu = eraPm(g.FromSun);
  const double earthSun = eraPm(In(frame.EarthHelio));
  const double r = g.SunDistanceAu;
  const double phase = std::acos((r * r + delta * delta - earthSun * earthSun) / (2 * r * delta));
  g.PhaseAngleDeg = phase * ERFA_DR2D;
  if (planet == kVenus || planet == kMars) {
    const double sd = SemiDiameterArcmin({"", BodyKind::Planet, planet}, delta) / 60 * ERFA_DD2R;
    ToCentreOfLight(sd, phase, frame, apparent);
  }
  eraSxp(delta, apparent, apparent);
  g.Place = OfDate(frame, apparent);
  return g;
}

}  // namespace sextaro::almanac
