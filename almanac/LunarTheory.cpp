/*
 * Fills both rows of pv from the fit or, failing that, from two different theories, so the
 * velocity is then only approximately the position's derivative.
 */
#include "almanac/LunarTheory.h"

#include <erfa.h>

#include "almanac/Ephemeris.h"
#include "almanac/Theories.h"

namespace sextaro::almanac {

void MoonGeocentric(double tt1, double tt2, double pv[2][3]) {
  if (FromEphemeris(Series::Moon, tt1, tt2, pv[0], pv[1])) return;
  MoonByTheory(tt1, tt2, pv[0]);
  double approximate[2][3];
  eraMoon98(tt1, tt2, approximate);
  eraCp(approximate[1], pv[1]);
}

}  // namespace sextaro::almanac
