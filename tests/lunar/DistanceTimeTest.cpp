// The time of a geocentric distance: the instant found again from the
// distance at it, the nearest of the watch time's crossings, and none for a
// distance the Moon does not reach within the search.
#include <gtest/gtest.h>

#include <cmath>

#include "almanac/Time.h"
#include "lunar/DistanceTime.h"

namespace sextaro::lunar {
namespace {

double SecondsBetween(const almanac::Instant& a, const almanac::Instant& b) {
  return ((b.Ut1Jd1 - a.Ut1Jd1) + (b.Ut1Jd2 - a.Ut1Jd2)) * 86400;
}

TEST(DistanceTimeTest, TheInstantOfADistanceIsFoundAgainToAMillisecond) {
  const struct {
    const char* body;
    double watchOffS;  // the watch time from the instant
  } cases[] = {{"Sun", 95}, {"Jupiter", -3000}, {"Regulus", 11 * 3600.0}, {"Fomalhaut", -400}};
  const almanac::Instant at = almanac::InstantOf(almanac::ParseTime("2026-12-22T06:00:00Z"));
  for (const auto& c : cases) {
    almanac::FittedAlmanac places;
    const almanac::Body body = *almanac::FindBody(c.body);
    const double distance = GeocentricDistanceDeg(places, body, at);
    const std::optional<DistanceTime> found =
        TimeOfDistance(places, body, distance, almanac::Later(at, c.watchOffS));
    ASSERT_TRUE(found) << c.body;
    EXPECT_NEAR(SecondsBetween(at, found->Ut), 0, 1e-3) << c.body;
    // About half a degree an hour, the sign of the change from an hour later.
    const double hourLater = GeocentricDistanceDeg(places, body, almanac::Later(at, 3600));
    EXPECT_NEAR(found->RateArcminPerS * 3600, (hourLater - distance) * 60, 0.5) << c.body;
  }
}

TEST(DistanceTimeTest, ADistanceNotReachedWithinTheSearchHasNoInstant) {
  almanac::FittedAlmanac places;
  const almanac::Body sun = *almanac::FindBody("Sun");
  const almanac::Instant at = almanac::InstantOf(almanac::ParseTime("2027-01-02T15:00:00Z"));
  const double distance = GeocentricDistanceDeg(places, sun, at);
  // The Moon moves some 6 degrees from the Sun in 12 hours.
  EXPECT_FALSE(TimeOfDistance(places, sun, distance + 10, at));
  EXPECT_FALSE(TimeOfDistance(places, sun, distance - 10, at));
}

}  // namespace
}  // namespace sextaro::lunar
