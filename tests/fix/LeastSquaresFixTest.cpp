#include <gtest/gtest.h>

#include <cmath>

#include "fix/Intercept.h"
#include "fix/LeastSquaresFix.h"

namespace sextaro::fix {
namespace {

constexpr double kDegPerRad = 57.29577951308232;

almanac::Instant HoursAfter(double hours) {
  return {2461040.5, hours / 24, 2461040.5, hours / 24};
}

// A body that stands at altitude h and true azimuth zn from `at`, and the
// sight of it (Ho = h, plus an error in arc-minutes).
LineSight SightOf(const Position& at, double h, double zn, double hours, double errorArcmin = 0) {
  const double latRad = at.LatDeg / kDegPerRad, altRad = h / kDegPerRad, znRad = zn / kDegPerRad;
  const double dec = std::asin(std::sin(latRad) * std::sin(altRad) +
                               std::cos(latRad) * std::cos(altRad) * std::cos(znRad));
  const double lha = std::atan2(
      -std::sin(znRad) * std::cos(altRad),
      std::cos(latRad) * std::sin(altRad) - std::sin(latRad) * std::cos(altRad) * std::cos(znRad));
  return {HoursAfter(hours), lha * kDegPerRad - at.LonDeg, dec * kDegPerRad, h + errorArcmin / 60};
}

const Position kTruth{41.0, -70.5};

TEST(LeastSquaresFixTest, ThreeStarsWellSpreadFromADrTwelveMilesOff) {
  const Track track{{41.15, -70.6}, HoursAfter(0), 0, 0};
  const std::vector<LineSight> sights{SightOf(kTruth, 35, 10, 0), SightOf(kTruth, 50, 130, 0),
                                      SightOf(kTruth, 25, 250, 0)};
  const Fix fix = LeastSquaresFix(sights, track, HoursAfter(0));
  EXPECT_LT(DistanceNm(fix.At, kTruth), 0.001) << fix.At.LatDeg << " " << fix.At.LonDeg;
  for (double r : fix.ResidualsNm) EXPECT_NEAR(r, 0, 0.001);
  EXPECT_FALSE(fix.Weak);
  EXPECT_NEAR(fix.CrossingAngleDeg, 60, 1e-6);
  ASSERT_TRUE(fix.Ellipse.has_value());
  // Azimuths 120 deg apart: A^T A = 1.5 I, a circle of sigma / sqrt(1.5).
  EXPECT_NEAR(fix.Ellipse->MajorNm, kSightSigmaNm / std::sqrt(1.5), 1e-6);
  EXPECT_NEAR(fix.Ellipse->MinorNm, kSightSigmaNm / std::sqrt(1.5), 1e-6);
}

TEST(LeastSquaresFixTest, RunningFixAdvancesEachLineAlongTheRun) {
  // The ship steams 060 at 12 kn; the sights are taken 3 h and 1.5 h before
  // the last, each from where the ship truly was then.
  const double course = 60, speed = 12;
  const Position truthAtEnd = kTruth;
  auto truthAt = [&](double h) { return AlongRhumb(truthAtEnd, course, -speed * (4 - h)); };
  const Track track{AlongRhumb(truthAt(0), 200, 8), HoursAfter(0), course, speed};
  const std::vector<LineSight> sights{SightOf(truthAt(1), 30, 100, 1),
                                      SightOf(truthAt(2.5), 60, 180, 2.5),
                                      SightOf(truthAt(4), 40, 250, 4)};
  const Fix fix = LeastSquaresFix(sights, track, HoursAfter(4));
  EXPECT_LT(DistanceNm(fix.At, truthAtEnd), 0.001);
  // Advanced to a time between the sights, the same fix lies on the run.
  const Fix earlier = LeastSquaresFix(sights, track, HoursAfter(2.5));
  EXPECT_LT(DistanceNm(earlier.At, truthAt(2.5)), 0.001);
}

TEST(LeastSquaresFixTest, LinesNearlyOnOneAzimuthMakeAWeakFixWithALongEllipse) {
  const Track track{{41.1, -70.4}, HoursAfter(0), 0, 0};
  const Fix good = LeastSquaresFix({SightOf(kTruth, 40, 80, 0), SightOf(kTruth, 40, 170, 0)}, track,
                                   HoursAfter(0));
  const Fix weak = LeastSquaresFix({SightOf(kTruth, 40, 70, 0), SightOf(kTruth, 40, 90, 0)}, track,
                                   HoursAfter(0));
  EXPECT_FALSE(good.Weak);
  EXPECT_TRUE(weak.Weak);
  EXPECT_EQ(weak.Outcome, FixOutcome::Fix);
  EXPECT_NEAR(weak.CrossingAngleDeg, 20, 1e-6);
  ASSERT_TRUE(good.Ellipse && weak.Ellipse);
  EXPECT_GT(weak.Ellipse->MajorNm, 3 * good.Ellipse->MajorNm);
  // The long axis lies along the lines, across the mean azimuth of 080.
  EXPECT_NEAR(weak.Ellipse->OrientationDeg, 170, 0.5);
  EXPECT_LT(DistanceNm(weak.At, kTruth), 0.01);
}

TEST(LeastSquaresFixTest, LinesCrossingAtLessThanTenDegreesMakeNoFix) {
  // 8 deg apart, one of them 0.5' off: a "fix" would slide 3.6 NM along
  // the lines for it; the answer is the lines and each one's point nearest
  // the DR.
  const Position dr{41.1, -70.4};
  const Fix f = LeastSquaresFix({SightOf(kTruth, 40, 80, 0), SightOf(kTruth, 40, 88, 0, 0.5)},
                                {dr, HoursAfter(0), 0, 0}, HoursAfter(0));
  EXPECT_EQ(f.Outcome, FixOutcome::NoCrossing);
  EXPECT_FALSE(f.HasFix());
  EXPECT_FALSE(f.Ellipse);
  ASSERT_EQ(f.NearestToDr.size(), 2u);
  for (size_t k = 0; k < 2; ++k) {
    // On its line (Ho = Hc there), as far from the DR as the intercept.
    const LineSight line =
        std::vector<LineSight>{SightOf(kTruth, 40, 80, 0), SightOf(kTruth, 40, 88, 0, 0.5)}[k];
    EXPECT_NEAR(InterceptAt(f.NearestToDr[k], line.GhaDeg, line.DecDeg, line.HoDeg).InterceptNm, 0,
                0.01);
    EXPECT_NEAR(DistanceNm(dr, f.NearestToDr[k]), std::fabs(f.ResidualsNm[k]), 0.01);
  }
}

TEST(LeastSquaresFixTest, ThreeLinesFarApartDisagree) {
  // Well spread, but each read a degree or so wrong: no outlier test can
  // pick one out of three, and the residuals are far beyond a sextant's.
  const Track track{{41.1, -70.4}, HoursAfter(0), 0, 0};
  const Fix bad = LeastSquaresFix({SightOf(kTruth, 40, 20, 0, 66), SightOf(kTruth, 40, 140, 0, 73),
                                   SightOf(kTruth, 40, 260, 0, 23)},
                                  track, HoursAfter(0));
  EXPECT_EQ(bad.Outcome, FixOutcome::Fix);
  EXPECT_TRUE(bad.Disagree);
  EXPECT_GT(bad.LargestResidualNm, kDisagreeNm);
  const Fix good = LeastSquaresFix({SightOf(kTruth, 40, 20, 0, 1), SightOf(kTruth, 40, 140, 0, -1),
                                    SightOf(kTruth, 40, 260, 0, 0.5)},
                                   track, HoursAfter(0));
  EXPECT_FALSE(good.Disagree);
  EXPECT_LT(good.LargestResidualNm, 2);
}

TEST(LeastSquaresFixTest, RunningFixOfOneStarNearThePoleStaysOnTheSphere) {
  // Kochab-like sights every two hours from 88 N running at 20 kn: the
  // lines turn with the star, the run passes near the pole.
  const double course = 10, speed = 20;
  const Position truthAtEnd{88.5, 30};
  auto truthAt = [&](double h) { return AlongRhumb(truthAtEnd, course, -speed * (6 - h)); };
  std::vector<LineSight> sights;
  for (double h : {0.0, 2.0, 4.0, 6.0}) sights.push_back(SightOf(truthAt(h), 30, 40 * h, h, 0.3));
  const Track track{AlongRhumb(truthAt(0), 100, 5), HoursAfter(0), course, speed};
  const Fix f = LeastSquaresFix(sights, track, HoursAfter(6));
  ASSERT_EQ(f.Outcome, FixOutcome::Fix);
  EXPECT_LE(std::fabs(f.At.LatDeg), 90);
  EXPECT_LE(std::fabs(f.At.LonDeg), 180);
  EXPECT_LT(DistanceNm(f.At, truthAtEnd), 1);
}

TEST(LeastSquaresFixTest, ADrAtThePoleStillMovesToTheFix) {
  // Every direction leaves the pole southward; the steps must still go
  // toward the lines, not down one meridian whatever they say.
  const Position truth{89.8, 120};
  const Fix f = LeastSquaresFix(
      {SightOf(truth, 30, 20, 0), SightOf(truth, 45, 110, 0), SightOf(truth, 50, 230, 0)},
      {{90, 0}, HoursAfter(0), 0, 0}, HoursAfter(0));
  ASSERT_EQ(f.Outcome, FixOutcome::Fix);
  EXPECT_LT(DistanceNm(f.At, truth), 0.01);
}

TEST(WidestCrossingTest, FindsThePairNearestSquareOnTheHalfCircle) {
  const struct {
    std::vector<double> zn;
    double want;
  } cases[] = {
      {{}, 0},       {{42}, 0},           {{10, 100}, 90},           {{0, 179}, 1},
      {{0, 180}, 0}, {{350, 10, 95}, 85}, {{359.5, 0.5, 200}, 20.5},
  };
  for (const auto& c : cases) EXPECT_NEAR(WidestCrossing(c.zn), c.want, 1e-9);
  // Against every pair, on azimuths at random.
  std::vector<double> zn;
  unsigned seed = 7;
  for (int k = 0; k < 300; ++k) {
    seed = seed * 1103515245u + 12345u;
    zn.push_back((seed >> 8) % 36000 / 100.0);
    double all = 0;
    for (double a : zn)
      for (double b : zn) {
        const double d = std::fmod(std::fabs(a - b), 180.0);
        all = std::max(all, std::min(d, 180 - d));
      }
    ASSERT_NEAR(WidestCrossing(zn), all, 1e-9) << k;
  }
}

TEST(LeastSquaresFixTest, OneSightGivesThePointOnItsLineNearestTheDr) {
  const Position dr{41.2, -70.5};
  const Fix fix =
      LeastSquaresFix({SightOf(kTruth, 45, 0, 0)}, {dr, HoursAfter(0), 0, 0}, HoursAfter(0));
  EXPECT_FALSE(fix.Ellipse.has_value());
  EXPECT_NEAR(fix.ResidualsNm[0], 0, 1e-4);
  // The body due north: the line runs east-west through the truth, the DR is
  // 12' north of it on the same meridian.
  EXPECT_LT(DistanceNm(fix.At, kTruth), 0.01);
}

TEST(LeastSquaresFixTest, ASightFarOutIsFlaggedNotDropped) {
  const Track track{{41.1, -70.4}, HoursAfter(0), 0, 0};
  const std::vector<LineSight> sights{
      SightOf(kTruth, 40, 0, 0, 0.3), SightOf(kTruth, 40, 70, 0, -0.4),
      SightOf(kTruth, 40, 140, 0, 0.2), SightOf(kTruth, 40, 210, 0, 12.0),
      SightOf(kTruth, 40, 280, 0, -0.3)};
  const Fix fix = LeastSquaresFix(sights, track, HoursAfter(0));
  ASSERT_EQ(fix.Outlier.size(), 5u);
  for (size_t k = 0; k < 5; ++k)
    EXPECT_EQ(fix.Outlier[k], k == 3) << "sight " << k << " residual " << fix.ResidualsNm[k];
  EXPECT_EQ(fix.ResidualsNm.size(), 5u);
  // The bad sight still pulls the fix, and widens the ellipse through the residuals.
  EXPECT_GT(fix.Ellipse->MajorNm, kSightSigmaNm);
}

}  // namespace
}  // namespace sextaro::fix
