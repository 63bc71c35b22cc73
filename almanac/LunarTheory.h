// The geocentric Moon: position (AU) and velocity (AU/day) in GCRS axes at TT.
#pragma once

namespace sextaro::almanac {

void MoonGeocentric(double tt1, double tt2, double pv[2][3]);

}  // namespace sextaro::almanac
