#include "fix/NoonSight.h"

#include <cmath>

#include "angles/AngleMath.h"
#include "fix/MeridianLatitude.h"

namespace sextaro::fix {

namespace {

// The span of the almanac's rates, seconds either side.
constexpr double kRateSpanS = 300;
// Newton's rule on the LHA settles in two or three steps; a passage farther
// than this from the sight is no noon sight's.
constexpr int kPassageSteps = 6;
constexpr double kFarthestPassageHours = 1;

// The LHA at the DR's longitude at `t`, -180 to 180 (negative east of the meridian).
double HourAngleAt(const almanac::Body& body, const Track& dr, const almanac::Instant& t) {
  return angles::Wrap180(almanac::PlaceOf(body, t).GhaDeg + DeadReckon(dr, t).LonDeg);
}

}  // namespace

std::optional<NoonSight> NoonOnTrack(const almanac::Body& body, const Track& dr,
                                     const almanac::Instant& sightTime, double sightLatDeg) {
  // The LHA's rate, degrees per hour: the body's GHA and the ship's longitude.
  const almanac::Instant before = almanac::Later(sightTime, -kRateSpanS);
  const almanac::Instant after = almanac::Later(sightTime, kRateSpanS);
  const double hours = 2 * kRateSpanS / 3600;
  const double lhaRate =
      angles::Wrap180(HourAngleAt(body, dr, after) - HourAngleAt(body, dr, before)) / hours;
  if (!(lhaRate > 0)) return std::nullopt;
  almanac::Instant passage = sightTime;
  for (int k = 0; k < kPassageSteps; ++k)
    passage = almanac::Later(passage, -HourAngleAt(body, dr, passage) / lhaRate * 3600);
  if (std::fabs(HoursBetween(sightTime, passage)) > kFarthestPassageHours) return std::nullopt;

  NoonSight noon;
  noon.MeridianPassage = passage;
  const double northKn = dr.SpeedKn * std::cos(angles::ToRad(dr.CourseDeg));
  noon.LatitudeAtNoonDeg = sightLatDeg + northKn * HoursBetween(sightTime, passage) / 60;
  const double decDeg = almanac::PlaceOf(body, passage).DecDeg;
  const double decRate = (almanac::PlaceOf(body, almanac::Later(passage, kRateSpanS)).DecDeg -
                          almanac::PlaceOf(body, almanac::Later(passage, -kRateSpanS)).DecDeg) *
                         60 / hours;
  // The zenith distance is L - d with the body to the south, d - L to the north.
  const bool bodySouth = noon.LatitudeAtNoonDeg > decDeg;
  noon.MeridianRateArcminPerHour = bodySouth ? decRate - northKn : northKn - decRate;
  const double greatestHours = GreatestAltitudeHours(noon.LatitudeAtNoonDeg, decDeg,
                                                     noon.MeridianRateArcminPerHour, lhaRate);
  noon.GreatestAltitude = almanac::Later(passage, greatestHours * 3600);
  noon.GreatestAfterMinutes = greatestHours * 60;
  noon.GreatestAboveMeridianArcmin = noon.MeridianRateArcminPerHour * greatestHours / 2;
  return noon;
}

}  // namespace sextaro::fix
