// The longitude by a time sight: with the time known, a body's observed
// altitude and the latitude give its hour angle, and so the longitude.
#pragma once

#include <optional>
#include <string>

namespace sextaro::lunar {

// Nearer the meridian than this the altitude changes too little with the
// hour angle: a minute of altitude moves the longitude by over 4 minutes of
// arc (cosec 15 deg) at the equator, more elsewhere.
inline constexpr double kLeastAzimuthFromMeridianDeg = 15;

struct TimeSight {
  std::optional<double> LonDeg;  // east positive
  double AzimuthDeg = 0;         // of the body from the longitude found
  std::string Problem;           // why there is no longitude, when there is none
};

// LongitudeByTimeSight
//   Given:    latDeg      the latitude, degrees, north positive
//             ghaDeg      the body's GHA at the time, decDeg its declination
//             hoDeg       its observed altitude (geocentric, of the centre)
//             drLonDeg    the DR longitude: the body is taken on its side of the meridian
//   Notes:    cos t = (sin Ho - sin lat sin dec) / (cos lat cos dec), t the
//             meridian angle (Bowditch, American Practical Navigator, the
//             time sight); east or west as at the DR.
TimeSight LongitudeByTimeSight(double latDeg, double ghaDeg, double decDeg, double hoDeg,
                               double drLonDeg);

}  // namespace sextaro::lunar
