// The two formulas under the noon sight on a moving ship and the common
// bias's test, against the values the manuals and tables give.
#include <gtest/gtest.h>

#include <cmath>

#include "fix/CommonBias.h"
#include "fix/MeridianLatitude.h"

namespace sextaro {
namespace {

TEST(NoonAndBiasTest, GreatestAltitudeFollowsTheManualsRule) {
  // T = 15.28 s x R x (tan L ~ tan d) at 15 deg an hour.
  const struct {
    double latDeg, decDeg, rateArcminPerHour, wantSeconds;
  } cases[] = {
      {45, 0, 20, 15.28 * 20},                          // closing the body: after the passage
      {45, 0, -20, -15.28 * 20},                        // opening it: before
      {-30, 20, 10, 15.28 * 10 * (0.57735 + 0.36397)},  // south of the body, contrary names
      {10, 10.5, 30, 15.28 * 30 * 0.00902},             // near the zenith: all but at the passage
  };
  for (const auto& c : cases)
    EXPECT_NEAR(fix::GreatestAltitudeHours(c.latDeg, c.decDeg, c.rateArcminPerHour, 15) * 3600,
                c.wantSeconds, 0.01 * std::fabs(c.wantSeconds) + 0.05)
        << "L " << c.latDeg << " d " << c.decDeg << " R " << c.rateArcminPerHour;
}

TEST(NoonAndBiasTest, StudentsTMatchesItsTable) {
  const struct {
    size_t freedom;
    double want;
  } cases[] = {{1, 12.706}, {2, 4.303},  {10, 2.228},  {11, 2.201},
               {20, 2.086}, {30, 2.042}, {120, 1.980}, {100000, 1.960}};
  for (const auto& c : cases)
    EXPECT_NEAR(fix::StudentT95(c.freedom), c.want, 0.003) << c.freedom << " degrees of freedom";
}

}  // namespace
}  // namespace sextaro
