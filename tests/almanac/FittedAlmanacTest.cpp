// The fitted places against the theories they are fitted to.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "almanac/Almanac.h"
#include "almanac/FittedAlmanac.h"
#include "tests/almanac/AngleDifference.h"

namespace sextaro::almanac {
namespace {

// The ASSERT leaves just this helper on a mismatch, before an empty optional could be
// dereferenced, and the caller goes on to its next field. Two empty values pass, so a quantity the
// theory doesn't give for a body must be missing from the fitted place too.
void ExpectNear(const std::optional<double>& want, const std::optional<double>& got,
                double tolerance, const char* what) {
  ASSERT_EQ(want.has_value(), got.has_value()) << what;
  if (want) {
    EXPECT_NEAR(*want, *got, tolerance) << what;
  }
}

// Instants through nine days at three times, the first and last of the years
// among them: often enough for the spans to be fitted.
std::vector<Instant> Instants() {
  std::vector<Instant> out;
  // Eighty steps of 9695.7 s, about 2 h 42 min, put eight or nine instants in each day at shifting
  // times of day. The last is 79 * 9695.7 s, or 8.87 days, after its start, so the third run goes
  // on into January 2101.
  for (const char* start : {"2026-12-30T00:00:00Z", "1900-01-01T00:00:00Z", "2100-12-31T00:00:00Z"})
    for (int i = 0; i < 80; ++i) out.push_back(Later(InstantOf(ParseTime(start)), i * 9695.7));
  out.push_back(InstantOf(ParseTime("2100-12-31T23:59:59Z")));
  return out;
}

TEST(FittedAlmanac, EveryBodyAsItsTheoryHasIt) {
  const std::vector<Instant> instants = Instants();
  for (const char* name :
       {"Sun", "Moon", "Venus", "Mars", "Jupiter", "Saturn", "Sirius", "Polaris"}) {
    SCOPED_TRACE(name);
    const Body body = *FindBody(name);
    // A new one for each body, so that the fit count below can come from this body alone.
    FittedAlmanac fitted;
    double worstDeg = 0;
    for (const Instant& t : instants) {
      const Place want = PlaceOf(body, t);
      const Place got = fitted.PlaceOf(body, t);
      // Both parts are in degrees: the GHA difference comes in arc-minutes, hence the division by
      // 60.
      worstDeg = std::max({worstDeg, std::abs(ArcminDifference(want.GhaDeg, got.GhaDeg)) / 60,
                           std::abs(want.DecDeg - got.DecDeg)});
      EXPECT_NEAR(want.GhaAriesDeg, got.GhaAriesDeg, 1e-9);
      ExpectNear(want.ShaDeg, got.ShaDeg, 1e-7, "SHA");
      ExpectNear(want.SdArcmin, got.SdArcmin, 1e-6, "SD");
      ExpectNear(want.HpArcmin, got.HpArcmin, 1e-6, "HP");
      ExpectNear(want.VArcmin, got.VArcmin, 1e-5, "v");
      ExpectNear(want.DArcmin, got.DArcmin, 1e-5, "d");
      ExpectNear(want.Magnitude, got.Magnitude, 1e-4, "mag");
    }
    EXPECT_LT(worstDeg, 1e-7);
    EXPECT_GT(fitted.FitCount(), 0u) << "the instants were all computed directly";
  }
  FittedAlmanac fitted;
  // No body is asked for here, so the fits counted next come from Aries alone.
  for (const Instant& t : instants) EXPECT_NEAR(GhaAries(t), fitted.GhaAries(t), 1e-9);
  EXPECT_GT(fitted.FitCount(), 0u);
}

TEST(FittedAlmanac, FitsASpanOnlyOnceItIsAskedForOften) {
  const Body moon = *FindBody("Moon");
  FittedAlmanac fitted;
  const Instant start = InstantOf(ParseTime("2026-01-01T12:00:00Z"));
  for (int day = 0; day < 30; ++day) fitted.PlaceOf(moon, Later(start, day * 86400.0));
  EXPECT_EQ(fitted.FitCount(), 0u);
  // The first of these repeats the instant of day 0, which the loop above has already asked for
  // once.
  for (int i = 0; i < FittedAlmanac::kDirectBeforeFit; ++i) fitted.PlaceOf(moon, Later(start, i));
  EXPECT_EQ(fitted.FitCount(), 1u);
}

TEST(FittedAlmanac, ForgetsOldSpans) {
  const Body sun = *FindBody("Sun");
  FittedAlmanac fitted;
  const Instant start = InstantOf(ParseTime("2026-01-01T06:00:00Z"));
  std::size_t most = 0;
  for (int span = 0; span < 200; ++span) {
    // The <= makes one request more than kDirectBeforeFit in each span.
    for (int i = 0; i <= FittedAlmanac::kDirectBeforeFit; ++i)
      fitted.PlaceOf(sun, Later(start, span * FittedAlmanac::kSpanDays * 86400.0 + i * 60));
    // The peak is kept because the count can fall when spans are dropped.
    most = std::max(most, fitted.FitCount());
  }
  EXPECT_GT(most, 10u);
  // Were no span dropped, one fit for each of the 200 would bring the count to 200.
  EXPECT_LT(most, 200u);
}

}  // namespace
}  // namespace sextaro::almanac
