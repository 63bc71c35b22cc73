#include <erfa.h>
#include <erfam.h>

#include <cmath>

#include "almanac/ApparentPlace.h"
#include "almanac/PlanetTheory.h"

namespace sextaro::almanac {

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
  eraSxp(delta, apparent, apparent);
  g.Place = OfDate(frame, apparent);
  g.SunDistanceAu = eraPm(g.FromSun);
  const double earthSun = eraPm(In(frame.EarthHelio));
  const double r = g.SunDistanceAu;
  g.PhaseAngleDeg =
      std::acos((r * r + delta * delta - earthSun * earthSun) / (2 * r * delta)) * ERFA_DR2D;
  return g;
}

}  // namespace sextaro::almanac
