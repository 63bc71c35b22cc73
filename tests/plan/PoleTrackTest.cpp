#include <gtest/gtest.h>

#include <cmath>

#include "plan/PoleTrack.h"
#include "plan/TwilightPlan.h"

namespace sextaro::plan {
namespace {

const almanac::Instant kNoon = almanac::InstantOf(almanac::ParseTime("2026-10-20T12:00:00Z"));

fix::Track TrackOf(double lat, double lon, double course = 0, double speed = 0) {
  return {{lat, lon}, kNoon, course, speed};
}

TEST(HoursToPoleTest, WhenTheRunIsAtAPoleWithinTheWindow) {
  const struct {
    double Lat, Course, Speed, From, To;
    std::optional<double> Hours;
  } cases[] = {
      {89, 0, 6, -12, 36, 10},                // 60 NM north at 6 kn
      {89, 45, 6, -12, 36, 10 * M_SQRT2},     // the rhumb line's 85 NM spiral
      {89, 0, 6, -12, 9, std::nullopt},       // reached after the window
      {-89, 180, 10, -12, 36, 6},             // the South Pole
      {-89, 0, 10, -12, 36, -6},              // the South Pole behind the run
      {60, 0, 60, -36, 36, 30},               // north ahead, not south behind
      {90, 90, 5, -12, 36, 0},                // a run from the pole
      {90, 0, 0, -12, 36, std::nullopt},      // at rest at the pole
      {89.9, 90, 60, -12, 36, std::nullopt},  // along the parallel
  };
  for (const auto& c : cases) {
    const std::optional<double> hours =
        HoursToPole(TrackOf(c.Lat, 0, c.Course, c.Speed), c.From, c.To);
    ASSERT_EQ(hours.has_value(), c.Hours.has_value()) << c.Lat << " " << c.Course;
    if (hours) {
      EXPECT_NEAR(*hours, *c.Hours, 1e-9) << c.Lat << " " << c.Course;
    }
  }
}

// At a pole the DR keeps its given longitude, and each body's Hc and Zn are
// those seen just off the pole on that meridian.
TEST(PoleTrackTest, TheSkyAtAPoleIsTheLimitOfTheSkyJustOffIt) {
  for (const double lat : {90.0, -90.0}) {
    const fix::Track pole = TrackOf(lat, 10);
    EXPECT_EQ(PoleOf(pole), lat > 0 ? Pole::North : Pole::South);
    EXPECT_EQ(DrAt(pole, almanac::Later(kNoon, 6 * 3600)).LonDeg, 10);
    const std::vector<SkyBody> at = SkyAt(pole, kNoon);
    const std::vector<SkyBody> near = SkyAt(TrackOf(lat * (1 - 1e-7), 10), kNoon);
    ASSERT_EQ(at.size(), near.size());
    for (size_t i = 0; i < at.size(); ++i) {
      EXPECT_NEAR(at[i].HcDeg, near[i].HcDeg, 1e-4) << at[i].Name;
      EXPECT_NEAR(at[i].ZnDeg, near[i].ZnDeg, 1e-3) << at[i].Name;
    }
  }
  EXPECT_EQ(PoleOf(TrackOf(90, 10, 0, 5)), Pole::None);  // a run leaves the pole
}

}  // namespace
}  // namespace sextaro::plan
