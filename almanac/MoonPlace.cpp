/*
 * Moves the geocentric Moon back along its velocity by one light time, without iterating, and
 * turns it to date.
 */
#include <erfa.h>

#include "almanac/ApparentPlace.h"
#include "almanac/LunarTheory.h"

namespace sextaro::almanac {

EquatorialOfDate MoonApparentPlace(const DateFrame& frame) {
  double pv[2][3];
  MoonGeocentric(frame.TtJd1, frame.TtJd2, pv);
  const double tau = LightTimeDays(eraPm(pv[0]));
  double p[3];
  eraPpsp(pv[0], -tau, pv[1], p);
  return OfDate(frame, p);
}

}  // namespace sextaro::almanac
