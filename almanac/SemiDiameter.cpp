#include "almanac/SemiDiameter.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

namespace sextaro::almanac {
namespace {

constexpr double kAuKm = ERFA_DAU / 1000;
constexpr double kEarthRadiusKm = 6378.1366;  // IERS 2003 equatorial
constexpr double kMoonRadiusKm = 1738.1;      // 0.2725 of the Earth's, the almanac's ratio
constexpr double kSunRadiusKm = 696000;       // IAU 2015 nominal: 959.6" at 1 AU
// Venus, Mars, Jupiter, Saturn (globe): IAU equatorial radii.
constexpr double kPlanetRadiusKm[] = {6051.8, 3396.19, 71492, 60268};
constexpr double kArcminPerRad = 60 * ERFA_DR2D;

double RadiusKm(const Body& body) {
  switch (body.Kind) {
    case BodyKind::Sun:
      return kSunRadiusKm;
    case BodyKind::Moon:
      return kMoonRadiusKm;
    case BodyKind::Planet:
      return kPlanetRadiusKm[body.Index];
    case BodyKind::Star:
      break;
  }
  return 0;
}

}  // namespace

double SemiDiameterArcmin(const Body& body, double distanceAu) {
  return std::asin(RadiusKm(body) / (distanceAu * kAuKm)) * kArcminPerRad;
}

double HorizontalParallaxArcmin(double distanceAu) {
  return std::asin(kEarthRadiusKm / (distanceAu * kAuKm)) * kArcminPerRad;
}

}  // namespace sextaro::almanac
