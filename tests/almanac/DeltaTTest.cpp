#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "almanac/DeltaT.h"
#include "almanac/Time.h"

namespace sextaro::almanac {
namespace {

double At(double year) {
  const int whole = static_cast<int>(std::floor(year));
  const CalendarTime day = DayAfter({whole, 1, 1}, static_cast<int>((year - whole) * 365.25));
  return ModelDeltaTSeconds(day.Year, day.Month, day.Day, 0);
}

// Past the leap-second table ΔT leaves the last observed value without a
// step or a kink, and reaches the long-term expression by 2050.
TEST(ModelDeltaT, ContinuesTheObservedValuesSmoothlyIntoTheLongTermModel) {
  EXPECT_NEAR(ModelDeltaTSeconds(2026, 12, 31, 0.99), 69.184, 1e-9);
  EXPECT_NEAR(ModelDeltaTSeconds(2027, 1, 1, 0), 69.184, 0.001);
  EXPECT_NEAR(ModelDeltaTSeconds(2027, 1, 2, 0), 69.184, 0.001) << "no slope at the join";
  // Espenak and Meeus (2006) from 2050 on: -20 + 32 u^2 - 0.5628 (2150 - y).
  for (double year : {2050.0, 2075.0, 2100.0}) {
    const double u = (year - 1820) / 100;
    EXPECT_NEAR(At(year), -20 + 32 * u * u - 0.5628 * (2150 - year), 0.01) << year;
  }
  double before = At(2027);
  for (double year = 2027.25; year <= 2100.9; year += 0.25) {
    const double now = At(year);
    EXPECT_GE(now, before) << year;
    EXPECT_LT(now - before, 0.25 * 3.0) << "at most 3 s a year, " << year;
    before = now;
  }
}

TEST(InstantOf, TakesTheDeltaTGivenAndTheModelPastTheLeapSeconds) {
  const CalendarTime later{2091, 6, 1, 12, 0, 0};
  EXPECT_NEAR(DeltaTOf(InstantOf(later)), ModelDeltaTSeconds(2091, 6, 1, 0.5), 1e-4);
  EXPECT_NEAR(DeltaTOf(InstantOf(later, std::nullopt, 100.0)), 100.0, 1e-4);
  // Read as UTC past the table: UT1 is UTC + DUT1 and TT - UT1 still the model's.
  const Instant utc = InstantOf(later, 0.3);
  EXPECT_NEAR(DeltaTOf(utc), ModelDeltaTSeconds(2091, 6, 1, 0.5), 1e-4);
  const Instant ut1 = InstantOf(later);
  EXPECT_NEAR(((utc.Ut1Jd1 - ut1.Ut1Jd1) + (utc.Ut1Jd2 - ut1.Ut1Jd2)) * 86400, 0.3, 1e-4);
  // Within the table, UTC goes to TT through TAI unless a ΔT is given.
  EXPECT_NEAR(DeltaTOf(InstantOf({2020, 1, 1, 0, 0, 0}, 0.2)), 69.184 - 0.2, 1e-4);
  EXPECT_NEAR(DeltaTOf(InstantOf({2020, 1, 1, 0, 0, 0}, 0.2, 69.4)), 69.4, 1e-4);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (double bad : {nan, -30.5, 400.5, std::numeric_limits<double>::infinity()})
    EXPECT_THROW(InstantOf(later, std::nullopt, bad), TimeError) << bad;
}

}  // namespace
}  // namespace sextaro::almanac
