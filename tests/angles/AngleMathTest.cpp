// The angle ranges at their ends, where the hand-written wraps they replace
// disagreed, and the constants that the companion's arithmetic was written
// with.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <vector>

#include "angles/AngleMath.h"

namespace sextaro::angles {
namespace {

// Compared exactly and at compile time, so a change that moves even the last digit of a constant
// stops the build.
static_assert(kDegPerRad<double> == 57.29577951308232);
static_assert(kDegPerRad<long double> == 57.295779513082320876798L);
static_assert(ToRad(180.0) == std::numbers::pi);

TEST(AngleMathTest, EachRangeAtItsEnds) {
  const double tiny = 1e-20;
  // The form text is there for the failure message, since the calls have already run when the
  // array is built.
  const struct {
    const char* form;
    double got, want;
  } cases[] = {
      {"Wrap360(-180)", Wrap360(-180), 180},
      {"Wrap360(180)", Wrap360(180), 180},
      {"Wrap360(360)", Wrap360(360), 0},
      {"Wrap360(-360)", Wrap360(-360), 0},
      {"Wrap360(-0)", Wrap360(-0.0), 0},
      // 360 - 1e-20 rounds to 360, which is outside the range.
      {"Wrap360(-tiny)", Wrap360(-tiny), 0},
      {"Wrap360(-0.5)", Wrap360(-0.5), 359.5},
      {"Wrap360(720.25)", Wrap360(720.25), 0.25},
      {"Wrap180(-180)", Wrap180(-180), -180},
      {"Wrap180(180)", Wrap180(180), -180},
      {"Wrap180(360)", Wrap180(360), 0},
      {"Wrap180(-0)", Wrap180(-0.0), 0},
      {"Wrap180(540)", Wrap180(540), -180},
      {"Wrap180(-540)", Wrap180(-540), -180},
      {"Wrap180(190)", Wrap180(190), -170},
      {"Wrap180(-190)", Wrap180(-190), 170},
      // Exact: no detour through 180 + x that would round the tiny away.
      {"Wrap180(tiny)", Wrap180(tiny), tiny},
      {"Wrap180(179.9 + 0.25)", Wrap180(179.9 + 0.25), 179.9 + 0.25 - 360},
      {"Wrap180Closed(-180)", Wrap180Closed(-180), -180},
      {"Wrap180Closed(180)", Wrap180Closed(180), 180},
      {"Wrap180Closed(360)", Wrap180Closed(360), 0},
      {"Wrap180Closed(-0)", Wrap180Closed(-0.0), 0},
      {"Wrap180Closed(540)", Wrap180Closed(540), 180},
      {"Wrap180Closed(-540)", Wrap180Closed(-540), -180},
      {"Wrap180Closed(190)", Wrap180Closed(190), -170},
      {"Fold180(-180)", Fold180(-180), 180},
      {"Fold180(180)", Fold180(180), 180},
      {"Fold180(360)", Fold180(360), 0},
      {"Fold180(-0)", Fold180(-0.0), 0},
      {"Fold180(190)", Fold180(190), 170},
      {"Fold180(-0.5)", Fold180(-0.5), 0.5},
  };
  for (const auto& c : cases) {
    // Exact on purpose. Where a result is not a round number, the wanted value is written with the
    // same arithmetic, as in 179.9 + 0.25 - 360.
    EXPECT_EQ(c.got, c.want) << c.form;
    // EXPECT_EQ takes 0 and -0 as equal, so the sign bit is compared separately; a -0 could
    // otherwise reach a printed text as a minus sign.
    EXPECT_EQ(std::signbit(c.got), std::signbit(c.want)) << c.form << " keeps a -0";
  }
}

// Wrap360AsPrinted also takes values just under the full circle to 0: 360 - 1e-12 would print as
// 360, while 359.99 stays. Fold180 then gives the angle either way round, so 180.4 becomes 360 -
// 180.4 = 179.6.
TEST(AngleMathTest, PrintedValuesKeepWithinTheirRanges) {
  const struct {
    double got, want;
  } cases[] = {
      {Wrap360AsPrinted(360), 0},
      {Wrap360AsPrinted(-0.5), 359.5},
      {Wrap360AsPrinted(720.25), 0.25},
      {Wrap360AsPrinted(360 - 1e-12), 0},
      {Wrap360AsPrinted(359.99), 359.99},
      {Wrap180Closed(-180.0825), 179.9175},
      {Wrap180Closed(180), 180},
      {Wrap180Closed(-180), -180},
      {Wrap180Closed(190), -170},
      {Fold180(Wrap360AsPrinted(-0.5)), 0.5},
      {Fold180(Wrap360AsPrinted(180.4)), 179.6},
      {Fold180(Wrap360AsPrinted(95)), 95},
      {Fold180(Wrap360AsPrinted(-1e-12)), 0},
  };
  for (const auto& c : cases) EXPECT_NEAR(c.got, c.want, 1e-9);
}

// These values must throw and not come back as NaN, which would spread silently through later
// arithmetic. The type is std::logic_error because such a value is a fault of the calling code.
TEST(AngleMathTest, AValueThatIsNoAngleIsAnInternalError) {
  // The order matters only for reading a failure: form 0 is Wrap360, form 4 is Wrap360AsPrinted.
  const std::vector<std::function<double(double)>> forms = {Wrap360, Wrap180, Wrap180Closed,
                                                            Fold180, Wrap360AsPrinted};
  const double inf = std::numeric_limits<double>::infinity();
  for (double bad : {std::numeric_limits<double>::quiet_NaN(), inf, -inf})
    for (std::size_t f = 0; f < forms.size(); ++f)
      EXPECT_THROW(forms[f](bad), std::logic_error) << "form " << f << " of " << bad;
}

TEST(AngleMathTest, MeridionalPartsOnTheSphere) {
  EXPECT_NEAR(MeridionalPartsRad(0.0), 0, 1e-15);
  // ln tan 75 deg; 4527.4' of meridional parts on the sphere.
  EXPECT_NEAR(MeridionalPartsRad(60.0), 1.3169578969248168, 1e-15);
  // Radians to minutes of arc: 1.31696 * 57.29578 * 60 = 4527.37.
  EXPECT_NEAR(MeridionalPartsRad(60.0) * kDegPerRad<double> * 60, 4527.37, 0.01);
  // South must mirror north. The L suffix selects long double, and the bound of 1e-18 lies far
  // below a double's step of 2.2e-16 at this size, so a detour through double could show.
  EXPECT_LT(std::fabs(MeridionalPartsRad(-60.0L) + MeridionalPartsRad(60.0L)), 1e-18L);
}

}  // namespace
}  // namespace sextaro::angles
