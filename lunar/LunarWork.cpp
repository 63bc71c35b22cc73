/*
 * Turns a lunar distance into UT, watch error and, where an altitude was observed, a longitude.
 * The clearing needs the bodies' places at a time not yet known, so WorkLunar starts from the
 * watch time, clears the distance, finds when the almanac gives that distance, and repeats at the
 * instant found until the two agree. CheckSight must pass first; a sight that cannot give a time
 * leaves as LunarRefused, naming the entry at fault.
 */
#include "lunar/LunarWork.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "almanac/FittedAlmanac.h"
#include "angles/AngleMath.h"
#include "angles/AngleWriter.h"
#include "fix/Intercept.h"
#include "lunar/DistanceTime.h"

namespace sextaro::lunar {
namespace {

using About = LunarRefused::About;

// The clearing and the search agree to this, in seconds of the UT.
constexpr double kAgreedSeconds = 0.01;
// Bounds the rounds in WorkLunar, so the loop ends even if successive instants do not settle.
constexpr int kMostRounds = 8;

// The format must take exactly one double; text beyond 31 characters is cut off.
std::string Number(const char* format, double value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// The body as a sentence names it: "the Sun", "Regulus".
std::string Called(const almanac::Body& body) {
  using almanac::BodyKind;
  if (body.Kind == BodyKind::Sun || body.Kind == BodyKind::Moon) return "the " + body.Name;
  return body.Name;
}

// Gathers what ClearDistance needs of one body at one instant. The altitude and azimuth computed
// at the DR are filled in even when hsDeg is given, since the azimuth also decides on which side
// of the Moon the other body lies.
BodySeen SeenAt(almanac::FittedAlmanac& almanac, const almanac::Body& body,
                const almanac::Instant& at, const fix::Position& dr, std::optional<double> hsDeg) {
  const almanac::Place place = almanac.PlaceOf(body, at);
  const auto direct = fix::DirectAt(dr, place.GhaDeg, place.DecDeg);
  BodySeen seen;
  seen.Name = Called(body);
  seen.GeocentricAltDeg = direct.Hc;
  seen.AzimuthDeg = direct.Zn;
  // The distance in equatorial radii is one over the sine of the horizontal parallax: 57' gives 1
  // / sin 0.95 degrees, about 60.3. A body without a parallax is put at infinity, for which the
  // clearing skips the parallax step.
  seen.DistanceEarthRadii = place.HpArcmin ? 1 / std::sin(angles::ToRad(*place.HpArcmin / 60))
                                           : std::numeric_limits<double>::infinity();
  // A planet is observed by its centre; the Sun and the Moon by a limb.
  const bool disc = body.Kind == almanac::BodyKind::Sun || body.Kind == almanac::BodyKind::Moon;
  // Zero makes the clearing treat the body as a point, adding no semi-diameter to its altitude or
  // to the distance.
  seen.SdArcmin = disc ? place.SdArcmin.value_or(0) : 0;
  seen.HsDeg = hsDeg;
  return seen;
}

void CheckSight(const LunarSight& sight) {
  using almanac::BodyKind;
  if (sight.Body.Kind == BodyKind::Moon)
    throw LunarRefused(About::Body, "a lunar distance is measured from the Moon to another body");
  if (sight.Body.Kind == BodyKind::Sun && sight.Limb == MoonLimb::Far)
    throw LunarRefused(About::Limb,
                       "the Moon's limb away from the Sun is its dark one: measure the Sun "
                       "from the near limb");
  // Written as a negated range so that a NaN is refused too.
  if (!(sight.DistanceDeg > 0 && sight.DistanceDeg < 180))
    throw LunarRefused(About::Distance, "a distance is more than 0 and less than 180 degrees");
  if (sight.MoonHsDeg && *sight.MoonHsDeg < 0)
    throw LunarRefused(About::MoonHs, "a sextant altitude is not negative");
  if (sight.BodyHsDeg && *sight.BodyHsDeg < 0)
    throw LunarRefused(About::BodyHs, "a sextant altitude is not negative");
}

// The other body's altitude is preferred and the Moon's used only without it. With neither
// observed there is no longitude: an altitude computed from the DR would only give the DR back.
std::optional<LongitudeByAltitude> LongitudeOf(almanac::FittedAlmanac& almanac,
                                               const LunarSight& sight, const Clearing& cleared,
                                               const almanac::Instant& ut,
                                               const fix::Position& dr) {
  if (!sight.BodyHsDeg && !sight.MoonHsDeg) return std::nullopt;
  LongitudeByAltitude by;
  by.FromMoon = !sight.BodyHsDeg;
  // The place is taken at the UT found, not at the watch time: the hour angle turns about 15
  // degrees an hour, so 4 s of watch error would shift the longitude by about 1'.
  const almanac::Place place =
      almanac.PlaceOf(by.FromMoon ? *almanac::FindBody("Moon") : sight.Body, ut);
  by.GhaDeg = place.GhaDeg;
  by.DecDeg = place.DecDeg;
  by.HoDeg = by.FromMoon ? cleared.Moon.GeocentricAltDeg : cleared.Other.GeocentricAltDeg;
  by.Sight = LongitudeByTimeSight(dr.LatDeg, by.GhaDeg, by.DecDeg, by.HoDeg, dr.LonDeg);
  return by;
}

}  // namespace

LunarResult WorkLunar(const LunarSight& sight, const fix::Observer& observer,
                      const fix::Position& dr) {
  CheckSight(sight);
  const almanac::Body moon = *almanac::FindBody("Moon");
  almanac::FittedAlmanac almanac;
  LunarResult result;
  almanac::Instant at = sight.WatchTime;
  std::optional<DistanceTime> found;
  for (int round = 0; round < kMostRounds; ++round) {
    result.Cleared = ClearDistance(observer, dr.LatDeg, sight.DistanceDeg, sight.Limb,
                                   SeenAt(almanac, moon, at, dr, sight.MoonHsDeg),
                                   SeenAt(almanac, sight.Body, at, dr, sight.BodyHsDeg));
    const double cleared = result.Cleared.ClearedDeg;
    if (cleared < kLeastDistanceDeg)
      throw LunarRefused(About::Distance, Called(sight.Body) + " is " +
                                              angles::DegMinText(cleared) +
                                              " from the Moon (cleared): a lunar needs " +
                                              angles::DegMinText(kLeastDistanceDeg) +
                                              " or more, the clearing is too uncertain closer");
    // The search is centred on the watch time in every round, not on the last instant found, so
    // the window of kSearchHours does not drift.
    found = TimeOfDistance(almanac, sight.Body, cleared, sight.WatchTime);
    if (!found)
      throw LunarRefused(About::Distance,
                         "no instant within " + Number("%.0f", kSearchHours) +
                             " hours of the watch time has the Moon " +
                             angles::DegMinText(cleared) + " from " + Called(sight.Body) +
                             " (cleared): check the distance, the body and the date");
    // Seconds between the instant the bodies were placed for and the one their cleared distance
    // gives. The first round measures from the watch time, so a second round follows unless the
    // watch was already right to kAgreedSeconds.
    const double moved = fix::HoursBetween(at, found->Ut) * 3600;
    at = found->Ut;
    if (std::fabs(moved) < kAgreedSeconds) break;
  }
  // A value is present here, as a round that finds no instant throws.
  result.Ut = found->Ut;
  result.WatchErrorS = fix::HoursBetween(found->Ut, sight.WatchTime) * 3600;
  result.DistanceRateArcminPerMin = found->RateArcminPerS * 60;
  // A distance changing by 30' an hour moves 0.5' a minute, or 1/120' a second, so an error of 1'
  // in the reading costs 120 s of time.
  result.SensitivitySPerArcmin = 1 / std::fabs(found->RateArcminPerS);
  // A rate of zero makes the sensitivity infinite, which fails this test and is refused along with
  // a merely slow one.
  if (!(result.SensitivitySPerArcmin <= kMostSecondsPerArcmin))
    throw LunarRefused(
        About::Distance,
        "the distance changes by " + Number("%.2f", std::fabs(result.DistanceRateArcminPerMin)) +
            "' a minute: a minute of arc is " + Number("%.0f", result.SensitivitySPerArcmin) +
            " s of time, beyond the " + Number("%.0f", kMostSecondsPerArcmin) +
            " s that gives a time; take another body");
  result.Longitude = LongitudeOf(almanac, sight, result.Cleared, result.Ut, dr);
  return result;
}

}  // namespace sextaro::lunar
