#include <gtest/gtest.h>

#include <cmath>

#include "plan/RootSearch.h"

namespace sextaro::plan {
namespace {

constexpr double kDay = 86400;
constexpr double kPi = 3.141592653589793;

// A synthetic altitude: a daily sine wave about `mean` with amplitude `swing`,
// highest at `noon` seconds, less the horizon's altitude `level`.
struct Wave {
  double Mean, Swing, Noon, Level;
  double operator()(double t) const {
    return Mean + Swing * std::cos(2 * kPi * (t - Noon) / kDay) - Level;
  }
  // Where the wave crosses the level: noon -+ the half-arc.
  double HalfArc() const { return std::acos((Level - Mean) / Swing) / (2 * kPi) * kDay; }
};

TEST(FindCrossingsTest, RisingAndSettingOfADailyWaveToASecond) {
  const Wave wave{0, 30, 43200, -0.8};
  const auto found = FindCrossings(wave, kDay, 600);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_TRUE(found[0].Rising);
  EXPECT_FALSE(found[1].Rising);
  EXPECT_NEAR(found[0].T, wave.Noon - wave.HalfArc(), 1);
  EXPECT_NEAR(found[1].T, wave.Noon + wave.HalfArc(), 1);
}

TEST(FindCrossingsTest, APeakThatJustClearsTheLevelBetweenSamplesGivesItsTwoZeros) {
  // Above the level for about four minutes only, between samples ten minutes apart.
  const Wave wave{-20, 20.0005, 43500, 0};
  ASSERT_LT(2 * wave.HalfArc(), 600);
  const auto found = FindCrossings(wave, kDay, 600);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_TRUE(found[0].Rising);
  EXPECT_NEAR(found[0].T, wave.Noon - wave.HalfArc(), 1);
  EXPECT_NEAR(found[1].T, wave.Noon + wave.HalfArc(), 1);
}

TEST(FindCrossingsTest, ATroughThatJustDipsBelowBetweenSamplesGivesItsTwoZeros) {
  const auto dip = [](double t) { return std::pow((t - 30300) / 1000, 2) - 0.01; };
  const auto found = FindCrossings(dip, kDay, 600);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_FALSE(found[0].Rising);
  EXPECT_NEAR(found[0].T, 30200, 1);
  EXPECT_TRUE(found[1].Rising);
  EXPECT_NEAR(found[1].T, 30400, 1);
}

TEST(FindCrossingsTest, NoZeroWhenTheWaveStaysOnOneSide) {
  EXPECT_TRUE(FindCrossings(Wave{30, 10, 43200, 0}, kDay, 600).empty());      // always above
  EXPECT_TRUE(FindCrossings(Wave{-30, 10, 43200, 0}, kDay, 600).empty());     // always below
  EXPECT_TRUE(FindCrossings(Wave{-20, 19.99, 43500, 0}, kDay, 600).empty());  // a near miss
}

TEST(FindCrossingsTest, AJumpIsReportedAsItsDirectionSoCallersCanTellItFromAZero) {
  // An hour angle from -180 to 180: one upward zero and one downward jump.
  const auto angle = [](double t) { return std::fmod(t / 240 + 90, 360.0) - 180; };
  const auto found = FindCrossings(angle, kDay, 3600);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_TRUE(found[0].Rising);  // -90° + 90° at 15° an hour
  EXPECT_NEAR(found[0].T, 21600, 1);
  EXPECT_FALSE(found[1].Rising);  // the jump from 180° to -180°
  EXPECT_NEAR(found[1].T, 64800, 1);
}

TEST(FindMinimumTest, FindsTheLowestPointToTheTolerance) {
  EXPECT_NEAR(FindMinimum([](double t) { return std::pow(t - 1234.5, 2); }, 0, 5000), 1234.5, 1);
  EXPECT_NEAR(FindMinimum(Wave{0, 10, 0, 0}, 0, kDay), kDay / 2, 1);
}

}  // namespace
}  // namespace sextaro::plan
