// The HO-214 reduction of a fix's sight: entered only within the table's
// declinations, its AP longitude, LHA and Zn kept within their ranges, its
// Hc never past the zenith.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "arithmetic/Stops.h"
#include "fix/TableMethod.h"

namespace sextaro::fix {
namespace {

TEST(TableMethodTest, EntersTheTableOnlyWithinItsDeclinations) {
  const Position dr{41 + 10.0 / 60, -70.25};
  for (double dec : {74.5, -74.5, 0.0}) {
    EXPECT_NO_THROW(ReduceByTable(dr, 26, dec, 40)) << dec;
  }
  for (double dec : {74.5 + 0.1 / 60, 89.38, -89.38}) {
    try {
      ReduceByTable(dr, 26, dec, 40);
      ADD_FAILURE() << "entered with " << dec;
    } catch (const FatalError& e) {
      EXPECT_NE(e.Message.find("beyond its 74\xC2\xB0"
                               "30.0'"),
                std::string::npos)
          << e.Message;
    }
  }
}

TEST(TableMethodTest, KeepsTheResultWithinItsRanges) {
  // On the equator at 180 W with the body on the meridian: the table's Zn
  // is 360 and its AP longitude -180 or past it.
  const TableReduction t = ReduceByTable({0, -180}, 0, 74.5, 46 + 52.0 / 60);
  EXPECT_EQ(t.ZnDeg, 0);
  EXPECT_GE(t.LhaDeg, 0);
  EXPECT_LT(t.LhaDeg, 360);
  EXPECT_LE(std::fabs(t.Ap.LonDeg), 180);
  const TableReduction west = ReduceByTable({45, -(179 + 59.9 / 60)}, 211.0825, -26.5217, 13.08);
  EXPECT_NEAR(west.Ap.LonDeg, 179.9175, 1e-9);
  // A body 31' from the zenith: the d correction carries Hc to 90°31'.
  try {
    ReduceByTable({65, 179 + 59.0 / 60}, 179 + 59.0 / 60, 65 + 31.0 / 60, 89 + 5.0 / 60);
    ADD_FAILURE() << "an Hc past 90 degrees";
  } catch (const FatalError& e) {
    EXPECT_NE(e.Message.find("carry Hc past 90\xC2\xB0 (90\xC2\xB0"
                             "31.0')"),
              std::string::npos)
        << e.Message;
  }
}

}  // namespace
}  // namespace sextaro::fix
