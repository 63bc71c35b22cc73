// The horizons a sight is taken from: the sea's, a shore's waterline nearer
// than it (dip short), an artificial horizon and a bubble sextant.
#include <gtest/gtest.h>

#include <cmath>

#include "fix/AltitudeCorrections.h"

namespace sextaro::fix {
namespace {

// Bowditch Table 22, dip of the sea short of the horizon: entries to a
// tenth for heights of eye in feet and distances in nautical miles, as the
// table's own approximation Ds = 0.4156 d + 0.56514 h / d gives them.
TEST(DipShortTest, AgreesWithTheTableToATenth) {
  const struct {
    double feet, distanceNm, dipArcmin;
  } rows[] = {{5, 0.1, 28.3},  {15, 0.3, 28.4}, {10, 0.5, 11.5}, {20, 1.0, 11.7},
              {40, 2.0, 12.1}, {30, 3.0, 6.9},  {60, 5.0, 8.9}};
  for (const auto& r : rows)
    EXPECT_NEAR(-DipShort(MetresFromFeet(r.feet), r.distanceNm), r.dipArcmin, 0.05)
        << r.feet << " ft, " << r.distanceNm << " NM";
}

TEST(DipShortTest, MeetsTheSeaDipAtTheSeaHorizon) {
  for (double metres : {1.0, 3.0, 10.0, 30.0}) {
    const double horizonNm = SeaHorizonDistanceNm(metres);
    // Bowditch's distance of the horizon, 1.17 sqrt(h) in feet.
    EXPECT_NEAR(horizonNm, 1.17 * std::sqrt(metres / 0.3048), 0.01 * horizonNm) << metres;
    EXPECT_NEAR(DipShort(metres, horizonNm), Dip(metres), 0.1) << metres << " m";
    // At half the distance the waterline lies a quarter deeper (0.5 + 2 halves).
    EXPECT_NEAR(DipShort(metres, horizonNm / 2), 1.25 * Dip(metres), 0.1) << metres << " m";
  }
}

TEST(HorizonTest, EachHorizonTakesItsOwnDipAndReading) {
  Observation obs;
  obs.HsDeg = 30;
  obs.IndexErrorArcmin = 2;
  obs.HeightOfEyeM = 9;
  const CorrectedAltitude sea = CorrectAltitude(obs);
  obs.From = Horizon::Bubble;
  const CorrectedAltitude bubble = CorrectAltitude(obs);
  EXPECT_EQ(bubble.Dip, 0);
  EXPECT_NEAR(bubble.ApparentDeg * 60, sea.ApparentDeg * 60 - sea.Dip, 1e-9);
  // The reading twice the altitude: index first, then halved; no dip.
  obs.From = Horizon::Artificial;
  obs.HsDeg = 60;
  const CorrectedAltitude artificial = CorrectAltitude(obs);
  EXPECT_EQ(artificial.Dip, 0);
  EXPECT_NEAR(artificial.ApparentDeg * 60, (60 * 60 - 2) / 2.0, 1e-9);
  obs.From = Horizon::DipShort;
  obs.HsDeg = 30;
  obs.HorizonDistanceNm = 1;
  EXPECT_NEAR(CorrectAltitude(obs).Dip, DipShort(9, 1), 1e-12);
  // Refraction is uncertain below 5 degrees of apparent altitude.
  obs.From = Horizon::Sea;
  obs.HsDeg = 5;
  EXPECT_TRUE(CorrectAltitude(obs).RefractionUncertain);  // Ha 4 52.7
  obs.HsDeg = 5.3;
  EXPECT_FALSE(CorrectAltitude(obs).RefractionUncertain);
}

}  // namespace
}  // namespace sextaro::fix
