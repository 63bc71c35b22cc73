// The theories behind the almanac's places, evaluated directly: the Earth
// (ERFA's epv00), the nutation (IAU 2000B), the Moon (ELP 2000-82B, libnova)
// and the planets (VSOP87, libnova). Each call costs tens of microseconds;
// the build fits them once into the ephemeris (almanac/Ephemeris.h) that the
// places read, and they are read directly only outside its span.
#pragma once

namespace sextaro::almanac {

// The Earth's heliocentric position, and the Sun's about the barycentre
// (the barycentric Earth less the heliocentric one), AU in ICRS axes, at TT.
// epv00 holds at about 5 km over 1900-2100 (ERFA's notes).
void EarthByTheory(double tt1, double tt2, double earthHelio[3], double sunBary[3]);

// Nutation in longitude and obliquity, radians (IAU 2000B: a milliarcsecond).
void NutationByTheory(double tt1, double tt2, double& dpsi, double& deps);

// The geocentric Moon, AU in GCRS axes: ELP 2000-82B with its series cut at
// kElpPrecision, within 1" of the whole theory and twenty times faster.
inline constexpr double kElpPrecision = 1e-7;
void MoonByTheory(double tt1, double tt2, double geocentric[3]);

// Venus 0, Mars 1, Jupiter 2, Saturn 3: heliocentric, AU in ICRS axes, from
// the whole VSOP87 series.
inline constexpr int kVenus = 0;
inline constexpr int kMars = 1;
inline constexpr int kJupiter = 2;
inline constexpr int kSaturn = 3;
void PlanetByTheory(int planet, double tt1, double tt2, double heliocentric[3]);

}  // namespace sextaro::almanac
