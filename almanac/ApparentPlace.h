// Apparent geocentric places of date, one function per kind of body. Each
// returns right ascension and declination of the true equator and equinox of
// date in degrees and the geocentric distance in AU.
#pragma once

#include "almanac/DateFrame.h"

namespace sextaro::almanac {

// Light time over the Earth-Sun distance; annual aberration.
EquatorialOfDate SunApparentPlace(const DateFrame& frame);

// Light time (the Moon's own motion over it; the annual aberration and the
// Earth's motion over the light time cancel for a geocentric body).
EquatorialOfDate MoonApparentPlace(const DateFrame& frame);

// Where a planet is besides its place, for its magnitude.
struct PlanetGeometry {
  EquatorialOfDate Place;
  double SunDistanceAu = 0;  // r
  double PhaseAngleDeg = 0;  // Sun-planet-Earth
  double FromEarth[3] = {};  // geocentric vector, light time corrected, AU (ICRS axes)
  double FromSun[3] = {};    // heliocentric vector at the same time, AU
};
// Venus 0, Mars 1, Jupiter 2, Saturn 3: light time, annual aberration;
// Venus and Mars at the centre of their light, as the Nautical Almanac has
// them.
PlanetGeometry PlanetApparentPlace(const DateFrame& frame, int planet);

// Space motion from J2000.0 (proper motion, radial velocity), annual
// parallax, light deflection by the Sun, annual aberration.
EquatorialOfDate StarApparentPlace(const DateFrame& frame, int star);

}  // namespace sextaro::almanac
