// The GPS position against the fix's ellipse: the chi-square scale and the
// ellipse's axes the right way round.
#include <gtest/gtest.h>

#include <cmath>

#include "angles/AngleMath.h"
#include "gps/GpsCheck.h"
#include "gps/Gpsd.h"

namespace sextaro::gps {
namespace {

TEST(GpsCheck, ScalesTheEllipseByTheChiSquareOfTwoDegrees) {
  // sqrt of the chi-square quantiles with 2 degrees of freedom (tables:
  // 5.991 at 95%, 9.210 at 99%, 2.296 at 68.27%).
  EXPECT_NEAR(EllipseScale(0.95), std::sqrt(5.9915), 1e-4);
  EXPECT_NEAR(EllipseScale(0.99), std::sqrt(9.2103), 1e-4);
  EXPECT_NEAR(EllipseScale(0.6827), std::sqrt(2.2957), 1e-3);
}

// A one-sigma ellipse of 2 by 0.5 NM, its major axis north-east: 3 NM off
// along that axis lies inside the 95% ellipse (4.9 NM), 3 NM across it
// outside (1.2 NM).
TEST(GpsCheck, MeasuresTheOffsetInTheEllipsesAxes) {
  const fix::ErrorEllipse ellipse{2.0, 0.5, 45};
  const fix::Position at{41, -70};
  struct Case {
    double BearingDeg;
    double DistanceNm;
    bool Inside;
  };
  for (const Case c : {Case{45, 3, true}, Case{225, 3, true}, Case{135, 3, false},
                       Case{315, 1.1, true}, Case{315, 1.3, false}, Case{0, 5, false}}) {
    const double b = angles::ToRad(c.BearingDeg);
    const fix::Position gps =
        fix::PositionAt(at, {c.DistanceNm * std::cos(b), c.DistanceNm * std::sin(b)});
    const FixCheck check = CheckFix(ellipse, at, gps, 0.95);
    EXPECT_EQ(check.Inside, c.Inside) << c.BearingDeg << " " << c.DistanceNm;
    EXPECT_NEAR(check.DistanceNm, c.DistanceNm, 0.01);
    EXPECT_NEAR(check.BearingDeg, c.BearingDeg, 0.1);
  }
  const FixCheck check = CheckFix(ellipse, at, at, 0.95);
  EXPECT_NEAR(check.ScaledMajorNm, 2 * 2.4477, 1e-3);
  EXPECT_NEAR(check.ScaledMinorNm, 0.5 * 2.4477, 1e-3);
}

TEST(HostPort, ReadsHostAndPortWithDefaults) {
  const HostPort defaults{"localhost", "2947"};
  struct Case {
    const char* Text;
    const char* Host;
    const char* Port;
  };
  for (const Case c : {Case{"boat.local:3000", "boat.local", "3000"},
                       Case{"boat.local", "boat.local", "2947"}, Case{":3000", "localhost", "3000"},
                       Case{"3000", "localhost", "3000"}, Case{"[::1]:3000", "::1", "3000"}}) {
    const HostPort a = ReadHostPort(c.Text, defaults);
    EXPECT_EQ(a.Host, c.Host) << c.Text;
    EXPECT_EQ(a.Port, c.Port) << c.Text;
  }
  for (const char* bad : {"", "host:", "host:0", "host:65536", "host:12a", "[::1"})
    EXPECT_THROW(ReadHostPort(bad, defaults), GpsError) << bad;
  EXPECT_EQ(AddressText({"::1", "2947"}), "[::1]:2947");
}

}  // namespace
}  // namespace sextaro::gps
