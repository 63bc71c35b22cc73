#include <gtest/gtest.h>

#include <cmath>

#include "almanac/Almanac.h"
#include "fix/AltitudeCorrections.h"

namespace sextaro::fix {
namespace {

double Dm(double deg, double min) {
  return deg + min / 60;
}

// Fahrenheit and inches of mercury, as the worked examples give the air.
double CelsiusFromF(double f) {
  return (f - 32) / 1.8;
}
double HpaFromInHg(double inHg) {
  return inHg * 33.8639;
}

void ExpectArcmin(const char* what, double want, double got, double tol) {
  EXPECT_NEAR(got, want, tol) << what << ": want " << want << "' got " << got << "'";
}

// Published worked examples of Hs to Ho, each with the Nautical Almanac's
// printed tables: published.json section B, source "github.com/clay-good/geoprims
// core/vectors/navigation.celestial.altitude-correction.jsonl @ decf149... and
// github.com/holdTheDoorHoid/skyfix-lab fixtures/reference/almanac_tables_published.json
// @ d937fc8...", Bowditch 2024 sections 618 to 622. The Sun's tables are made for a
// semi-diameter of 15.9' (Apr-Sep) and HP 0.15'; the Moon's take SD = 0.2724 HP.
// "main" is the table's correction (with the Moon's HP column, less 30' for the
// upper limb; with the air's additional correction where the air is given).
struct WorkedExample {
  const char* example;
  double hs, ie, heightFt, sd, hp;
  Limb limb;
  double tempF, pressureInHg;
  double dip, main, ho;
};

constexpr double kNoAir = -1;
const WorkedExample kWorked[] = {
    {"618 Ex. 1 Sun LL", Dm(51, 28.4), 2.0, 38, 15.9, 0.15, Limb::Lower, kNoAir, 0, -6.0, 15.2,
     Dm(51, 35.6)},
    {"618 Ex. 2 Sun UL", Dm(32, 47.9), -1.0, 45, 15.9, 0.15, Limb::Upper, kNoAir, 0, -6.5, -17.3,
     Dm(32, 25.1)},
    {"619 Ex. 1 Moon LL", Dm(18, 4.6), -3.2, 32, 0.2724 * 59.6, 59.6, Limb::Lower, kNoAir, 0, -5.5,
     62.5 + 7.4, Dm(19, 12.2)},
    {"619 Ex. 2 Moon UL", Dm(66, 47.3), 1.6, 70, 0.2724 * 59.6, 59.6, Limb::Upper, kNoAir, 0, -8.1,
     33.1 + 3.8 - 30, Dm(66, 44.5)},
    {"621 Miaplacidus", Dm(27, 54.0), -1.0, 50, 0, 0, Limb::Center, kNoAir, 0, -6.9, -1.8,
     Dm(27, 46.3)},
    {"622 Ex. 1 Sun LL low", Dm(1, 24.4), -1.8, 45, 15.9, 0.15, Limb::Lower, 88, 29.78, -6.5,
     -5.8 + 1.5, Dm(1, 15.4)},
    {"622 Ex. 3 Moon UL low", Dm(2, 35.4), 0, 33, 0.2724 * 59.6, 59.6, Limb::Upper, 63, 29.81, -5.6,
     52.2 + 5.0 - 30 + 0.4, Dm(2, 57.4)},
};

TEST(CorrectAltitudeTest, AgreesWithTheWorkedExamplesToATenth) {
  for (const auto& w : kWorked) {
    SCOPED_TRACE(w.example);
    Observation obs;
    obs.HsDeg = w.hs;
    obs.IndexErrorArcmin = w.ie;
    obs.HeightOfEyeM = MetresFromFeet(w.heightFt);
    obs.SdArcmin = w.sd;
    obs.HpArcmin = w.hp;
    obs.ObservedLimb = w.limb;
    if (w.tempF != kNoAir) {
      obs.TemperatureC = CelsiusFromF(w.tempF);
      obs.PressureHpa = HpaFromInHg(w.pressureInHg);
    }
    const CorrectedAltitude c = CorrectAltitude(obs);
    ExpectArcmin("index", -w.ie, c.Index, 1e-12);
    ExpectArcmin("dip", w.dip, c.Dip, 0.05);
    // Two printed entries of 0.1' each lie behind the Moon's sum.
    ExpectArcmin("main", w.main, c.Refraction + c.SemiDiameter + c.Parallax, 0.15);
    ExpectArcmin("Ho", w.ho * 60, c.HoDeg * 60, 0.105);
  }
}

// The refraction USNO's celestial navigation service gives, evaluated at the
// apparent altitude Hc - (refr + sd + pa): published.json section B, source
// "github.com/holdTheDoorHoid/skyfix-lab fixtures/reference/almanac_usno.json @ 9103aa6...".
TEST(RefractionTest, AgreesWithUsnoAtStandardAir) {
  const struct {
    const char* body;
    double hc, refr, sd, pa;
  } rows[] = {{"Sun", 22.601849, -0.039926, 0.269069, 0.002275},
              {"Moon", 22.601539, -0.041561, 0.247555, 0.83908},
              {"Venus", 63.687284, -0.008195, 0.0, 0.000738},
              {"Mirfak", 6.806795, -0.125207, 0.0, 0.0}};
  for (const auto& r : rows) {
    const double ha = r.hc - (r.refr + r.sd + r.pa);
    ExpectArcmin(r.body, r.refr * 60, Refraction(ha, 10, 1010), 0.02);
  }
}

// USNO's semi-diameter and parallax in altitude for the same rows, from the
// almanac's SD and HP at that instant (section B, the same source as above).
TEST(SemiDiameterTest, TheAugmentedDiscAndTheParallaxAgreeWithUsno) {
  const struct {
    const char* body;
    double hc, refr, sd, pa;
  } rows[] = {{"Sun", 22.601849, -0.039926, 0.269069, 0.002275},
              {"Moon", 22.601539, -0.041561, 0.247555, 0.83908},
              {"Venus", 63.687284, -0.008195, 0.0, 0.000738}};
  const almanac::Instant instant = almanac::InstantOf(almanac::ParseTime("2000-02-29T06:00:00Z"));
  for (const auto& r : rows) {
    SCOPED_TRACE(r.body);
    const almanac::Place place = almanac::PlaceOf(*almanac::FindBody(r.body), instant);
    const double ha = r.hc - (r.refr + r.sd + r.pa);
    const double centre = ha + r.refr + r.sd;
    ExpectArcmin("parallax", r.pa * 60, Parallax(*place.HpArcmin, centre), 0.1);
    if (r.sd > 0)
      ExpectArcmin("SD", r.sd * 60,
                   SemiDiameter(*place.SdArcmin, *place.HpArcmin, centre, Limb::Lower), 0.1);
  }
}

// Venus on 2024-12-19 (section B, Bowditch 620): the almanac's additional
// correction for Venus, +0.1', is its parallax in altitude at Ha 44 16.2.
TEST(ParallaxTest, GivesTheAdditionalCorrectionForVenus) {
  const almanac::Place venus = almanac::PlaceOf(
      *almanac::FindBody("Venus"), almanac::InstantOf(almanac::ParseTime("2024-12-19T00:00:00Z")));
  ExpectArcmin("additional", 0.1, Parallax(*venus.HpArcmin, Dm(44, 16.2)), 0.05);
}

TEST(RefractionTest, HoldsDownToTheHorizonAndFollowsTheAir) {
  // The almanac's low-altitude star table starts at -33.8' for Ha 0 00.
  ExpectArcmin("horizon", -33.8, Refraction(0, 10, 1010), 0.1);
  EXPECT_TRUE(std::isfinite(Refraction(-1, 10, 1010)));
  EXPECT_LT(Refraction(-1, 10, 1010), Refraction(0, 10, 1010));
  // Cold dense air bends more, warm thin air less.
  EXPECT_LT(Refraction(5, -20, 1040), Refraction(5, 10, 1010));
  EXPECT_GT(Refraction(5, 35, 980), Refraction(5, 10, 1010));
  ExpectArcmin("zenith", 0, Refraction(90, 10, 1010), 0.01);
}

TEST(DipTest, FeetAndMetresAgreeWithTheAlmanacRule) {
  // 0.97' sqrt(h ft) is the almanac's rule in feet.
  for (double ft : {5.0, 38.0, 100.0})
    ExpectArcmin("dip", -0.97 * std::sqrt(ft), Dip(MetresFromFeet(ft)), 0.02);
  EXPECT_EQ(Dip(0), 0);
}

TEST(SemiDiameterTest, TheMoonGrowsTowardTheZenithTheSunHardlyAtAll) {
  const double moonSd = 0.2724 * 59.6;
  const double atZenith = SemiDiameter(moonSd, 59.6, 89.9, Limb::Lower);
  // Nearer by one Earth radius in about 60: some 0.28' on 16.2'.
  ExpectArcmin("Moon at zenith", moonSd * (1 + std::sin(59.6 / 60 / 57.29578)), atZenith, 0.01);
  ExpectArcmin("Moon at horizon", moonSd, SemiDiameter(moonSd, 59.6, 0, Limb::Lower), 0.01);
  ExpectArcmin("Sun UL", -16.0, SemiDiameter(16.0, 0.15, 60, Limb::Upper), 0.001);
  EXPECT_EQ(SemiDiameter(16.0, 0.15, 60, Limb::Center), 0);
}

TEST(ParallaxTest, FullAtTheHorizonNoneAtTheZenith) {
  ExpectArcmin("horizon", 57.0, Parallax(57.0, 0), 1e-9);
  ExpectArcmin("60 deg", 57.0 / 2, Parallax(57.0, 60), 0.01);
  ExpectArcmin("zenith", 0, Parallax(57.0, 90), 1e-9);
}

}  // namespace
}  // namespace sextaro::fix
