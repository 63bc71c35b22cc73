#include <gtest/gtest.h>

#include <cmath>

#include "fix/DeadReckoning.h"

namespace sextaro::fix {
namespace {

void ExpectAt(const Position& want, const Position& got, double tolDeg) {
  EXPECT_NEAR(got.LatDeg, want.LatDeg, tolDeg)
      << "want " << want.LatDeg << "," << want.LonDeg << " got " << got.LatDeg << "," << got.LonDeg;
  EXPECT_NEAR(got.LonDeg, want.LonDeg, tolDeg)
      << "want " << want.LatDeg << "," << want.LonDeg << " got " << got.LatDeg << "," << got.LonDeg;
}

TEST(AlongRhumbTest, FollowsTheMeridionalParts) {
  const struct {
    Position from;
    double course, distance;
    Position want;
  } cases[] = {
      {{0, 0}, 0, 60, {1, 0}},
      {{0, 0}, 90, 60, {0, 1}},
      {{60, 10}, 270, 30, {60, 9}},       // one degree of longitude is 30' at 60 deg
      {{0, 179.5}, 90, 60, {0, -179.5}},  // over the date line
      {{-10, -5}, 180, 120, {-12, -5}},
      // 045 for 600 NM from the equator: dLat 424.26', and dLon equals the
      // meridional part of 7.0711 deg, ln tan(48.5355 deg) = 7.0891 deg (mid-latitude
      // sailing would give 7.0845 deg).
      {{0, 0}, 45, 600, {7.07107, 7.08909}},
  };
  for (const auto& c : cases) ExpectAt(c.want, AlongRhumb(c.from, c.course, c.distance), 2e-5);
}

TEST(AlongRhumbTest, ANegativeRunComesBack) {
  const Position start{41 + 10.0 / 60, -(70 + 15.0 / 60)};
  const Position there = AlongRhumb(start, 235, 130);
  ExpectAt(start, AlongRhumb(there, 235, -130), 1e-9);
}

TEST(AlongRhumbTest, AtThePolesStaysOnTheSphere) {
  // Due north or south, over the pole and down the meridian opposite.
  const struct {
    Position from;
    double course, distance;
    Position want;
  } meridian[] = {
      {{89, 10}, 0, 120, {89, -170}},
      {{-89.5, 0}, 180, 60, {-89.5, -180}},
      {{90, 45}, 180, 600, {80, 45}},
      {{80, 0}, 0, 60 * 100, {0, -180}},  // over the pole, a quarter of the way round
  };
  for (const auto& c : meridian) {
    ExpectAt(c.want, AlongRhumb(c.from, c.course, c.distance), 1e-9);
    EXPECT_FALSE(RhumbReachesPole(c.from, c.course, c.distance));
  }
  // Any other course spirals into the pole: it stops there, its longitude
  // undefined but a number, and says so.
  const Position spiral = AlongRhumb({85, 20}, 45, 600);
  EXPECT_EQ(spiral.LatDeg, 90);
  EXPECT_TRUE(std::isfinite(spiral.LonDeg));
  EXPECT_TRUE(RhumbReachesPole({85, 20}, 45, 600));
  EXPECT_TRUE(RhumbReachesPole({-88, 0}, 20, -200));  // run backwards, south
  EXPECT_FALSE(RhumbReachesPole({85, 20}, 45, 400));
  EXPECT_TRUE(RhumbReachesPole({90, 0}, 45, 1));
}

TEST(GreatCircleStepTest, CrossesThePoleAndComesBackByItsDistance) {
  const Position near{89.5, 0};
  ExpectAt({89.5, -180}, GreatCircleStep(near, {60, 0}), 1e-9);
  // From a pole, north and east are those of its meridian there.
  ExpectAt({89, 10}, GreatCircleStep({90, 10}, {-60, 0}), 1e-9);
  ExpectAt({89, -170}, GreatCircleStep({90, 10}, {60, 0}), 1e-9);
  ExpectAt({89, 100}, GreatCircleStep({90, 10}, {0, 60}), 1e-9);
  ExpectAt({-89, 100}, GreatCircleStep({-90, 10}, {0, 60}), 1e-9);
  ExpectAt({-89, 10}, GreatCircleStep({-90, 10}, {60, 0}), 1e-9);
  ExpectAt({0, -179}, GreatCircleStep({0, 179}, {0, 120}), 1e-9);
  const Position there = GreatCircleStep({41, -70}, {-300, 400});
  EXPECT_NEAR(DistanceNm({41, -70}, there), 500, 1e-6);
  EXPECT_NEAR(DistanceNm({89.5, 0}, {89.5, 180}), 60, 1e-6);
}

TEST(DeadReckonTest, RunsTheTrackForwardAndBack) {
  const almanac::Instant t0{2461040.5, 0.0, 2461040.5, 0.0};
  const Track track{{41 + 10.0 / 60, -(70 + 15.0 / 60)}, t0, 235, 6.5};
  const almanac::Instant twoHoursOn{2461040.5, 2.0 / 24, 2461040.5, 2.0 / 24};
  EXPECT_DOUBLE_EQ(HoursBetween(t0, twoHoursOn), 2.0);
  // 13 NM on 235: dLat -7.457', the meridional parts give dLon -14.1325'.
  ExpectAt({41 + 2.5435 / 60, -(70 + 29.1325 / 60)}, DeadReckon(track, twoHoursOn), 2e-5);
  ExpectAt(AlongRhumb(track.At, 235, -13), DeadReckon(track, {2461040.5, -2.0 / 24, 0, 0}), 1e-12);
}

TEST(OffsetTest, NauticalMilesOnTheLocalChart) {
  const Position origin{60, 179.9};
  const Offset o = OffsetFrom(origin, {60.5, -179.9});
  EXPECT_NEAR(o.NorthNm, 30, 1e-9);
  EXPECT_NEAR(o.EastNm, 6, 1e-9);  // 0.2 deg of longitude at 60 deg, over the date line
  ExpectAt({60.5, -179.9}, PositionAt(origin, o), 1e-12);
}

}  // namespace
}  // namespace sextaro::fix
