#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "console/Screen.h"
#include "reduction/LineOfPosition.h"
#include "sight/LineOfPositionLines.h"
#include "tests/support/CaseName.h"
#include "tests/support/Session.h"

namespace sextaro {
namespace {

using testing::ReadableRow;

struct EpCase {
  const char* name;
  double lat, lon, zn, hcMinusHo;
  double epLat, epLon;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const EpCase& c, std::ostream* os) {
  *os << c.name;
}

class EstimatedPositionTest : public ::testing::TestWithParam<EpCase> {};

TEST_P(EstimatedPositionTest, AlongTheReciprocalOfZnByTheIntercept) {
  const EpCase& c = GetParam();
  const EstimatedPosition ep = LopEstimatedPosition(c.lat, c.lon, c.zn, c.hcMinusHo);
  EXPECT_NEAR(ep.Lat, c.epLat, 1e-9);
  EXPECT_NEAR(ep.Lon, c.epLon, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(LopEstimatedPosition, EstimatedPositionTest,
                         ::testing::Values(
                             // Away from a body due south: north.
                             EpCase{"AwayFromSouth", 10, 20, 180, 0.5, 10.5, 20},
                             // Toward a body at 200: south and west; the departure is taken at the
                             // plotting latitude (0.5 sin 20 / cos 10 = sin 10).
                             EpCase{"TowardSouthSouthWest", 10, 20, 200, -0.5,
                                    10 - 0.46984631039295421, 20 - 0.17364817766693033},
                             EpCase{"AwayFromEast", 0, 0, 90, 0.1, 0, -0.1},
                             // Past the date line either way.
                             EpCase{"EastOver180", 0, 179.9, 270, 0.3, 0, -179.8},
                             EpCase{"WestOver180", 0, -179.9, 90, 0.3, 0, 179.8}),
                         testing::CaseName());

TEST(LopEstimatedPosition, PrintsABlankLineThenTheEpWithSignAndName) {
  Screen screen;
  PrintEstimatedPosition(screen, LopEstimatedPosition(0, 179.9, 270, 0.3));
  EXPECT_EQ(ReadableRow(screen, 1), "");
  EXPECT_EQ(ReadableRow(screen, 2), " LOP EP: Lat =   0°00.0' N,  Lon = -179°48.0' W");
  EXPECT_EQ(screen.CursorRow(), 3);
  EXPECT_EQ(screen.CursorColumn(), 1);
}

struct BodyErrorCase {
  const char* name;
  double epLat, epLon, dec, gha, ho;
  const char* row;
};

void PrintTo(const BodyErrorCase& c, std::ostream* os) {
  *os << c.name;
}

class BodyErrorTest : public ::testing::TestWithParam<BodyErrorCase> {};

TEST_P(BodyErrorTest, ObservedAltitudeMinusTheAltitudeAtTheEp) {
  const BodyErrorCase& c = GetParam();
  Screen screen;
  PrintBodyError(screen, LopBodyError(c.epLat, c.epLon, c.dec, c.gha, c.ho));
  EXPECT_EQ(ReadableRow(screen, 1), c.row);
  EXPECT_EQ(screen.CursorRow(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    LopBodyError, BodyErrorTest,
    ::testing::Values(
        // The body's position 30 west of the EP: altitude 60 there.
        BodyErrorCase{"HoAbove", 0, 0, 0, 30, 60.5, " LOP to body error =  30.0 NM"},
        BodyErrorCase{"HoBelow", 0, 0, 0, 30, 59.5, " LOP to body error = -30.0 NM"},
        // On the body's position and at its antipode the cosine reaches +-1.
        BodyErrorCase{"OnThePosition", 20, -30, 20, 30, 90, " LOP to body error =   0.0 NM"},
        BodyErrorCase{"AtTheAntipode", -20, 150, 20, 30, 0, " LOP to body error =5400.0 NM"}),
    testing::CaseName());

}  // namespace
}  // namespace sextaro
