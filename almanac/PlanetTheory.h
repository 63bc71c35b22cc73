// Heliocentric position (AU) and velocity (AU/day) of Venus 0, Mars 1,
// Jupiter 2, Saturn 3, in ICRS axes at TT.
#pragma once

namespace sextaro::almanac {

inline constexpr int kVenus = 0;
inline constexpr int kMars = 1;
inline constexpr int kJupiter = 2;
inline constexpr int kSaturn = 3;

void PlanetHeliocentric(int planet, double tt1, double tt2, double pv[2][3]);

}  // namespace sextaro::almanac
