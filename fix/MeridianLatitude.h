// Latitude from one altitude: the noon sight (a body on the meridian) and
// the Polaris sight.
#pragma once

#include <optional>

namespace sextaro::fix {

// LatitudeAtLongitude
//   Given:    hoDeg      observed altitude, degrees
//             decDeg     declination, north positive
//             lhaDeg     the body's LHA at the longitude, degrees
//             nearLatDeg the DR latitude, to choose between two solutions
//   Returned: the latitude at which the body stands at Ho on that meridian,
//             the one nearer the DR; none when no latitude gives that altitude
//   Notes:    sin Ho = sin L sin d + cos L cos d cos LHA solved for L:
//             A sin L + B cos L = R sin(L + theta), theta = atan2(B, A). On the
//             meridian it is the noon-sight rule L = d +- (90 - Ho); for
//             Polaris it is what the Nautical Almanac's Polaris tables
//             (Ho - 1 deg + a0 + a1 + a2) approximate.
std::optional<double> LatitudeAtLongitude(double hoDeg, double decDeg, double lhaDeg,
                                          double nearLatDeg);

// A sight within this meridian angle of the meridian is worked as a noon
// sight: 8 minutes of time either side of the meridian passage.
inline constexpr double kMeridianWindowDeg = 2.0;

// The meridian angle, 0 to 180, of an LHA.
double MeridianAngle(double lhaDeg);

// GreatestAltitudeHours
//   Given:    latDeg      the observer's latitude
//             decDeg      the body's declination, north positive
//             meridianRateArcminPerHour  how fast the meridian altitude
//                         changes (the ship's run toward the body less the
//                         declination's run away), arc-minutes per hour
//             hourAngleRateDegPerHour    how fast the LHA grows
//   Returned: hours from the meridian passage to the greatest altitude,
//             negative before it
//   Notes:    Near the meridian sin H = sin L sin d + cos L cos d cos t gives
//             H = Hm + R T - (w T)^2 / (2 |tan L - tan d|) for a meridian
//             altitude Hm changing at R, and the LHA t = w T (radians), so the
//             greatest altitude comes at T = R |tan L - tan d| / w^2 and
//             stands R T / 2 above the meridian altitude. At w = 15 deg/h
//             this is the manuals' rule T = 15.28 s x R (arc-minutes per hour)
//             x (tan L ~ tan d) (Bowditch, The American Practical Navigator:
//             the meridian altitude of a moving vessel). Upper transit only.
double GreatestAltitudeHours(double latDeg, double decDeg, double meridianRateArcminPerHour,
                             double hourAngleRateDegPerHour);

}  // namespace sextaro::fix
