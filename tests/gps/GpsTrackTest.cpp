// The position of a track at an instant: between its points, at its ends,
// and where it has none.
#include <gtest/gtest.h>

#include <vector>

#include "gps/GpsTrack.h"

namespace sextaro::gps {
namespace {

almanac::Instant At(const char* time) {
  return almanac::InstantOf(almanac::ParseTime(time));
}

TEST(GpsTrack, InterpolatesAndRefusesBeyondItsEdgesAndGaps) {
  const std::vector<GpsPoint> track = {{At("2026-12-30T22:00:00Z"), {41.0, -70.0}},
                                       {At("2026-12-30T22:01:00Z"), {41.1, -70.2}},
                                       {At("2026-12-30T22:30:00Z"), {41.5, -70.5}}};
  const auto mid = PositionAt(track, At("2026-12-30T22:00:15Z"));
  ASSERT_TRUE(mid);
  EXPECT_NEAR(mid->LatDeg, 41.025, 1e-6);
  EXPECT_NEAR(mid->LonDeg, -70.05, 1e-4);
  EXPECT_EQ(PositionAt(track, At("2026-12-30T21:59:00Z"))->LatDeg, 41.0);  // within 60 s
  EXPECT_FALSE(PositionAt(track, At("2026-12-30T21:58:59Z")));
  EXPECT_FALSE(PositionAt(track, At("2026-12-30T22:31:01Z")));
  EXPECT_FALSE(PositionAt(track, At("2026-12-30T22:10:00Z")));  // a gap of 29 minutes
  EXPECT_FALSE(PositionAt({}, At("2026-12-30T22:00:00Z")));
}

}  // namespace
}  // namespace sextaro::gps
