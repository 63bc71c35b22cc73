/*
 * Solves the navigational triangle for the meridian angle from latitude, declination and altitude,
 * puts it east or west by the DR longitude, and takes the GHA from it for the longitude. A failed
 * test returns at once with Problem set and LonDeg empty, so callers look at LonDeg first.
 */
#include "lunar/TimeSight.h"

#include <cmath>
#include <string>

#include "angles/AngleMath.h"

namespace sextaro::lunar {

using angles::ToDeg;
using angles::ToRad;

TimeSight LongitudeByTimeSight(double latDeg, double ghaDeg, double decDeg, double hoDeg,
                               double drLonDeg) {
  TimeSight sight;
  const double lat = ToRad(latDeg);
  const double dec = ToRad(decDeg);
  const double cosLatDec = std::cos(lat) * std::cos(dec);
  if (cosLatDec < 1e-6) {
    sight.Problem = "at a pole, or with the body at one, the altitude gives no hour angle";
    return sight;
  }
  const double cosT = (std::sin(ToRad(hoDeg)) - std::sin(lat) * std::sin(dec)) / cosLatDec;
  if (std::fabs(cosT) > 1) {
    sight.Problem = "the altitude cannot be reached from the DR latitude at this time";
    return sight;
  }
  const double t = ToDeg(std::acos(cosT));
  // The arc cosine, 0 to 180, cannot tell east from west. GHA 100 and DR longitude -60 make 40, so
  // west; t = 42 then gives longitude 42 - 100 = -58.
  const bool west = angles::Wrap360(ghaDeg + drLonDeg) < 180;
  const double lhaDeg = west ? t : 360 - t;
  // Zn from the triangle: tan Z = sin t / (cos lat tan dec - sin lat cos t).
  const double lha = ToRad(lhaDeg);
  // Set before the meridian test, so a sight refused there still carries its azimuth; the earlier
  // refusals leave it 0.
  sight.AzimuthDeg = angles::Wrap360(ToDeg(
      std::atan2(-std::cos(dec) * std::sin(lha),
                 std::cos(lat) * std::sin(dec) - std::sin(lat) * std::cos(dec) * std::cos(lha))));
  const double fromMeridian = angles::Fold180(sight.AzimuthDeg);
  if (fromMeridian < kLeastAzimuthFromMeridianDeg ||
      fromMeridian > 180 - kLeastAzimuthFromMeridianDeg) {
    sight.Problem = "the body is within " +
                    std::to_string(static_cast<int>(kLeastAzimuthFromMeridianDeg)) +
                    " degrees of the meridian: its altitude gives the latitude, not the longitude";
    return sight;
  }
  sight.LonDeg = angles::Wrap180(lhaDeg - ghaDeg);
  return sight;
}

}  // namespace sextaro::lunar
