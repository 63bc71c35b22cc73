// The longitude by a time sight: from an altitude made exactly at a known
// place, on either side of the meridian and across the date line, with a DR
// some way off; and the altitudes that give no longitude.
#include <gtest/gtest.h>

#include <cmath>

#include "angles/AngleMath.h"
#include "lunar/TimeSight.h"

namespace sextaro::lunar {
namespace {

using angles::ToDeg;
using angles::ToRad;

double AltitudeDeg(double latDeg, double lonDeg, double ghaDeg, double decDeg) {
  const double lat = ToRad(latDeg);
  const double dec = ToRad(decDeg);
  const double lha = ToRad(ghaDeg + lonDeg);
  return ToDeg(
      std::asin(std::sin(lat) * std::sin(dec) + std::cos(lat) * std::cos(dec) * std::cos(lha)));
}

TEST(TimeSightTest, TheAltitudeGivesTheLongitudeOnTheDrSideOfTheMeridian) {
  const struct {
    double latDeg, lonDeg, ghaDeg, decDeg;
    double drLonDeg;
    double wantZnFrom, wantZnTo;
  } cases[] = {
      {35, -75, 115, -22.9, -74.2, 180, 360},   // west of the meridian, in the afternoon
      {35, -75, 20, -22.9, -75.8, 0, 180},      // east, in the morning
      {-30, 145, 160, 16.5, 145.6, 0, 180},     // south, east longitude, before dawn
      {10, 179.5, 130, -5, -179.4, 0, 180},     // the DR across the date line
      {-50, -170, 260, -60, -169.0, 180, 360},  // a southern star west of the meridian
  };
  for (const auto& c : cases) {
    const double ho = AltitudeDeg(c.latDeg, c.lonDeg, c.ghaDeg, c.decDeg);
    const TimeSight s = LongitudeByTimeSight(c.latDeg, c.ghaDeg, c.decDeg, ho, c.drLonDeg);
    ASSERT_TRUE(s.LonDeg) << c.lonDeg << ": " << s.Problem;
    EXPECT_NEAR(angles::Wrap180(*s.LonDeg - c.lonDeg) * 60, 0, 1e-6)
        << "want " << c.lonDeg << ", got " << *s.LonDeg;
    EXPECT_GT(s.AzimuthDeg, c.wantZnFrom) << c.lonDeg;
    EXPECT_LT(s.AzimuthDeg, c.wantZnTo) << c.lonDeg;
  }
}

TEST(TimeSightTest, NearTheMeridianOrOutOfReachThereIsNoLongitude) {
  // 10 degrees east of the meridian in azimuth, or at the meridian itself.
  const double nearMeridian = AltitudeDeg(35, -75, 72, -22.9);
  const TimeSight nearly = LongitudeByTimeSight(35, 72, -22.9, nearMeridian, -75);
  EXPECT_FALSE(nearly.LonDeg);
  EXPECT_NE(nearly.Problem.find("within 15 degrees of the meridian"), std::string::npos);
  // Higher than the body ever stands at this latitude.
  const TimeSight high = LongitudeByTimeSight(35, 100, -22.9, 40, -75);
  EXPECT_FALSE(high.LonDeg);
  EXPECT_NE(high.Problem.find("cannot be reached"), std::string::npos);
}

}  // namespace
}  // namespace sextaro::lunar
