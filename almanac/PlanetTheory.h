// Heliocentric position (AU) and velocity (AU/day) of Venus 0, Mars 1,
// Jupiter 2, Saturn 3, in ICRS axes at TT.
//
// The position is VSOP87 (libnova, whole series); ERFA's shorter theory
// (eraPlan94) is off by up to 1.6' for Saturn against it. Its velocity serves
// for the light time, where a part in a thousand is metres.
#pragma once

namespace sextaro::almanac {

inline constexpr int kVenus = 0;
inline constexpr int kMars = 1;
inline constexpr int kJupiter = 2;
inline constexpr int kSaturn = 3;

void PlanetHeliocentric(int planet, double tt1, double tt2, double pv[2][3]);

}  // namespace sextaro::almanac
