// The geocentric Moon: position (AU) and velocity (AU/day) in GCRS axes at TT.
//
// The position is ELP 2000-82B (libnova), its series cut at kElpPrecision:
// within 1" of the whole theory and twenty times faster. ERFA's shorter
// theory (eraMoon98) is off by up to 0.3' against it; its velocity, good to
// a part in a thousand, serves for the light time.
#pragma once

namespace sextaro::almanac {

inline constexpr double kElpPrecision = 1e-7;

void MoonGeocentric(double tt1, double tt2, double pv[2][3]);

}  // namespace sextaro::almanac
