// The geocentric Moon: position (AU) and velocity (AU/day) in GCRS axes at TT,
// from the ephemeris's fit of ELP 2000-82B (almanac/Theories.h); outside its
// span from the theory itself, with the velocity of ERFA's shorter theory
// (eraMoon98, a part in a thousand), which serves for the light time.
#pragma once

namespace sextaro::almanac {

void MoonGeocentric(double tt1, double tt2, double pv[2][3]);

}  // namespace sextaro::almanac
