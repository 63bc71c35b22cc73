// Heliocentric position (AU) and velocity (AU/day) of Venus 0, Mars 1,
// Jupiter 2, Saturn 3 (almanac/Theories.h), in ICRS axes at TT, from the
// ephemeris's fit of VSOP87; outside its span from the theory itself, with
// the velocity of ERFA's shorter theory (eraPlan94), which serves for the
// light time, where a part in a thousand is metres.
#pragma once

#include "almanac/Theories.h"

namespace sextaro::almanac {

void PlanetHeliocentric(int planet, double tt1, double tt2, double pv[2][3]);

}  // namespace sextaro::almanac
