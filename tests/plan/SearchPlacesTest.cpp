#include <gtest/gtest.h>

#include <cmath>

#include "plan/SearchPlaces.h"

namespace sextaro::plan {
namespace {

// The fitted places of the fastest bodies against the almanac's own, across
// GHA's turn through 360°, to well under the 0.1' the almanac prints, over
// the two days a twilight search spans.
TEST(SearchPlacesTest, FitsTheMoonAndSunToAHundredthOfAMinute) {
  const almanac::Instant start = almanac::InstantOf(almanac::ParseTime("2026-12-30T05:00:00Z"));
  const double length = 2 * 86400;
  SearchPlaces places(start, length, {*almanac::FindBody("Moon"), *almanac::FindBody("Sun")});
  for (std::size_t i = 0; i < 2; ++i) {
    const almanac::Body body = *almanac::FindBody(i == 0 ? "Moon" : "Sun");
    for (double s = 0; s <= length; s += 997) {
      const almanac::Place exact = almanac::PlaceOf(body, almanac::Later(start, s));
      const almanac::Place near = places.At(i, s);
      const double dGha = std::remainder(near.GhaDeg - exact.GhaDeg, 360.0);
      EXPECT_NEAR(dGha * 60, 0, 0.01) << body.Name << " at " << s;
      EXPECT_NEAR((near.DecDeg - exact.DecDeg) * 60, 0, 0.01) << body.Name << " at " << s;
      EXPECT_NEAR(*near.HpArcmin, *exact.HpArcmin, 0.01) << body.Name << " at " << s;
      EXPECT_NEAR(*near.SdArcmin, *exact.SdArcmin, 0.01) << body.Name << " at " << s;
    }
  }
}

}  // namespace
}  // namespace sextaro::plan
