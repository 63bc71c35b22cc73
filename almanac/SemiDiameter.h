// Semi-diameter and horizontal parallax in arc-minutes from the geocentric
// distance in AU, for the Sun, the Moon and the planets.
#pragma once

#include "almanac/Almanac.h"

namespace sextaro::almanac {

// The Moon's from its radius and the Earth's equatorial radius; the Sun's
// and the planets' from their equatorial radii.
double SemiDiameterArcmin(const Body& body, double distanceAu);
// The equatorial horizontal parallax of any of them (8.794"/distance far off).
double HorizontalParallaxArcmin(double distanceAu);

}  // namespace sextaro::almanac
