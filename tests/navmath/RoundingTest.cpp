#include <gtest/gtest.h>

#include <cmath>

#include "navmath/Rounding.h"

namespace sextaro {
namespace {

// Halves go toward plus infinity, also for negative values. The ties are exact
// doubles: 0.0625 is 37.5 tenths of a minute, 0.25 is 2.5 tenths of a degree.
TEST(RoundingTest, HalvesGoTowardPlusInfinity) {
  EXPECT_EQ(RoundWhole(30.5), 31);
  EXPECT_EQ(RoundWhole(-30.5), -30);
  EXPECT_EQ(RoundWhole(29.4999), 29);
  EXPECT_EQ(RoundTenthMinute(0.0625), 38 / 600.0);
  EXPECT_EQ(RoundTenthMinute(-0.0625), -37 / 600.0);
  EXPECT_EQ(RoundTenthDegree(0.25), 0.3);
  EXPECT_EQ(RoundTenthDegree(-0.25), -0.2);
}

TEST(RoundingTest, RoundTenthMinuteGivesDegrees) {
  // 15 degrees 22.04' and 22.06' to the nearest tenth of a minute.
  EXPECT_NEAR((RoundTenthMinute(15 + 22.04 / 60) - 15) * 60, 22.0, 1e-9);
  EXPECT_NEAR((RoundTenthMinute(15 + 22.06 / 60) - 15) * 60, 22.1, 1e-9);
}

// Menu choices round an exact half to the even neighbour.
TEST(RoundingTest, RoundChoiceTakesHalvesToEven) {
  const struct {
    double typed;
    double choice;
  } cases[] = {{2.5, 2}, {3.5, 4}, {8.5, 8}, {9.5, 10}, {1.4, 1}, {1.6, 2}, {0.5, 0}, {-1.5, -2}};
  for (const auto& c : cases) EXPECT_EQ(RoundChoice(c.typed), c.choice) << "typed " << c.typed;
}

}  // namespace
}  // namespace sextaro
