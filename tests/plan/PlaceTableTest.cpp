#include <gtest/gtest.h>

#include <cmath>

#include "plan/PlaceTable.h"

namespace sextaro::plan {
namespace {

// The interpolated places of the fastest bodies against the almanac's own,
// across GHA's turn through 360°, to well under the 0.1' the almanac prints.
TEST(PlaceTableTest, InterpolatesTheMoonAndSunToAHundredthOfAMinute) {
  const almanac::Instant start = almanac::InstantOf(almanac::ParseTime("2026-12-30T05:00:00Z"));
  for (const char* name : {"Moon", "Sun"}) {
    const almanac::Body body = *almanac::FindBody(name);
    const PlaceTable table(body, start, 86400);
    for (double s = 0; s <= 86400; s += 997) {
      const almanac::Place exact = almanac::PlaceOf(body, almanac::Later(start, s));
      const almanac::Place near = table.At(s);
      const double dGha = std::remainder(near.GhaDeg - exact.GhaDeg, 360.0);
      EXPECT_NEAR(dGha * 60, 0, 0.01) << name << " at " << s;
      EXPECT_NEAR((near.DecDeg - exact.DecDeg) * 60, 0, 0.01) << name << " at " << s;
      EXPECT_NEAR(*near.HpArcmin, *exact.HpArcmin, 0.01) << name << " at " << s;
      EXPECT_NEAR(*near.SdArcmin, *exact.SdArcmin, 0.01) << name << " at " << s;
    }
  }
}

}  // namespace
}  // namespace sextaro::plan
