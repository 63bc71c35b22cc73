#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/AngleDisplay.h"
#include "console/Screen.h"
#include "navmath/Triangle.h"
#include "tests/support/Shown.h"

namespace sextaro {
namespace {

using testing::Field;
using testing::Shown;

TEST(ArcTest, ArcSinAndArcCosInRadians) {
  EXPECT_NEAR(ArcSin(0.5), kPi / 6, 1e-15);
  EXPECT_NEAR(ArcSin(-0.5), -kPi / 6, 1e-15);
  EXPECT_NEAR(ArcCos(-0.5), 2 * kPi / 3, 1e-15);
  EXPECT_EQ(ArcCos(0), kPi / 2);
}

TEST(ClampTest, AltitudeClampLimitsFromTheLimitOn) {
  const struct {
    double in, out;
  } cases[] = {{1, 0.9999999999}, {0.99999999995, 0.9999999999},   {0.9999999999, 0.9999999999},
               {0.5, 0.5},        {-0.99999999995, -0.9999999999}, {-1.5, -0.9999999999}};
  for (const auto& c : cases) EXPECT_EQ(AltitudeClamp(c.in), c.out) << "s = " << c.in;
}

TEST(ClampTest, AzimuthClampLimitsOnlyAtOrBeyondOne) {
  const struct {
    double in, out;
  } cases[] = {{1, 0.9999999999},
               {1.0000001, 0.9999999999},
               {0.99999999995, 0.99999999995},
               {-0.99999999995, -0.99999999995},
               {-1, -0.9999999999},
               {-1.2, -0.9999999999}};
  for (const auto& c : cases) EXPECT_EQ(AzimuthClamp(c.in), c.out) << "c = " << c.in;
}

// Alt and Z as the table page and the reductions print them.
TEST(TriangleTest, AltitudeAndAzimuthOfTheEdgeValues) {
  const struct {
    double lat, dec, ha;
    bool contrary;
    const char* alt;
    const char* az;
  } cases[] = {
      {30, 15, 30, false, "58°38.0'", "111.9"},
      {-30, 15, 30, true, "36°30.9'", "143.1"},  // Z from the latitude's pole
      {30, 15, 0, false, "75°00.0'", "180.0"},   // cosine of Z at -1 within rounding
      {30, 30, 0, false, "90°00.0'", " 90.0"},   // sine of Hc 1, clamped
  };
  for (const auto& c : cases) {
    const double hc = AltitudeOf(c.lat, c.dec, c.ha);
    EXPECT_EQ(Shown(PrintDegMinTenths, hc), c.alt) << c.lat << " " << c.dec << " " << c.ha;
    EXPECT_EQ(Field("###.#", AzimuthOf(c.lat, c.dec, c.ha, hc, c.contrary)), c.az)
        << c.lat << " " << c.dec << " " << c.ha;
  }
  EXPECT_EQ(AltitudeOf(30, 30, 0), 89.99918971528191);
}

TEST(TriangleTest, OnlyTheCosineOfTheHourAngleCounts) {
  EXPECT_NEAR(AltitudeOf(30, 15, 181), AltitudeOf(30, 15, 179), 1e-12);
  EXPECT_NEAR(AltitudeOf(31, 15.5, 319), AltitudeOf(31, 15.5, 41), 1e-12);
}

// The turn to 180 - Z needs a latitude below zero and contrary names.
TEST(TriangleTest, ContraryNameTurnNeedsANegativeLatitude) {
  const double south = AltitudeOf(-30, 15, 30);
  EXPECT_EQ(Field("###.#", AzimuthOf(-30, 15, 30, south, false)), " 36.9");
  EXPECT_EQ(Field("###.#", AzimuthOf(-30, 15, 30, south, true)), "143.1");

  const double equator = AltitudeOf(0, 15, 30);
  const double z = AzimuthOf(0, 15, 30, equator, false);
  EXPECT_EQ(AzimuthOf(0, 15, 30, equator, true), z);
  EXPECT_EQ(AzimuthOf(-0.0, 15, 30, equator, true), z);
}

// Results kept for inputs met again are the ones computed for them: asked in
// another order, after more latitude and declination pairs than are kept, and
// with another altitude for the azimuth, every value is the same to the bit.
TEST(TriangleTest, AnswersDoNotDependOnWhatWasAskedBefore) {
  struct Answer {
    double alt;
    double az;
  };
  const auto answer = [](int pair, int ha) {
    const double lat = pair % 2 ? -(pair % 7) * 10.0 : pair % 7 * 10.0;
    const double dec = pair * 0.5 + double{1.0f / 60.0f};
    const double alt = AltitudeOf(lat, dec, ha);
    return Answer{alt, AzimuthOf(lat, dec, ha, alt, pair % 3 == 0)};
  };
  constexpr int kPairs = 40;
  std::vector<Answer> first;
  for (int pair = 0; pair < kPairs; ++pair) {
    for (int ha = 0; ha <= 181; ha += 7) first.push_back(answer(pair, ha));
  }
  std::size_t i = first.size();
  for (int pair = kPairs; pair-- > 0;) {
    for (int ha = 181 - 181 % 7; ha >= 0; ha -= 7) {
      const Answer again = answer(pair, ha);
      --i;
      EXPECT_EQ(again.alt, first[i].alt) << pair << " " << ha;
      EXPECT_EQ(again.az, first[i].az) << pair << " " << ha;
    }
  }
  const double alt = AltitudeOf(30, 15, 45);
  EXPECT_NE(AzimuthOf(30, 15, 45, alt, false), AzimuthOf(30, 15, 45, alt + 1, false));
}

TEST(ZnFromZTest, EastAboveOneEightyWestOtherwise) {
  const struct {
    const char* name;
    double lha, zn;
  } cases[] = {
      {"N", 0, 260},   {"N", 180, 260}, {"N", 181, 100}, {"N", 360, 100}, {"S", 0, 280},
      {"S", 180, 280}, {"S", 181, 80},  {"S", 360, 80},  {"X", 30, 280},  // any name but "N" takes
                                                                          // the South rules
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ZnFromZ(100, c.name, c.lha), c.zn) << c.name << " lha " << c.lha;
  }
}

// The check of the start values reduced by the first method: AP lat 31 N,
// dec 15°22' N, lha 319.
TEST(SolveDirectTest, VerifiesTheStartValues) {
  const DirectSolution s = SolveDirect(31, 15 + 22 / 60.0, 319, "N", "N");
  EXPECT_EQ(Shown(PrintDegMinTenthsSigned, s.Hc), " 49°29.3'");
  EXPECT_EQ(Field("###.#", s.Z), "103.1");
  EXPECT_EQ(Field("###.#", s.Zn), "103.1");
}

// Unlike the table form, the check turns Z at the equator; Zn agrees with the
// reductions, which pass DecName to ZnFromZ at latitude 0.
TEST(SolveDirectTest, TurnsZAtTheEquatorWithContraryNames) {
  const double hc = AltitudeOf(0, 15, 30);
  const double z = AzimuthOf(0, 15, 30, hc, true);
  const DirectSolution s = SolveDirect(0, -15, 30, "N", "S");
  EXPECT_EQ(Field("###.#", s.Z), Field("###.#", 180 - z));
  EXPECT_EQ(Field("###.#", s.Zn), Field("###.#", ZnFromZ(z, "S", 30)));
  EXPECT_EQ(Shown(PrintDegMinTenthsSigned, s.Hc), Shown(PrintDegMinTenthsSigned, hc));
}

// The sine of Hc takes the azimuth clamp: just under 1 it passes.
TEST(SolveDirectTest, AltitudeSineTakesTheAzimuthClamp) {
  EXPECT_GT(SolveDirect(30, 30.000001, 0, "N", "N").Hc, 89.9999);
  EXPECT_EQ(AltitudeOf(30, 30.000001, 0), 89.99918971528191);
}

// The body's position at 15°22' N, GHA 110°11' seen from the EP of the start
// values (30°53.0' N, 150°36.1' W) at Ho 50: no error to the tenth of a mile.
TEST(GreatCircleDistanceTest, FromTheEstimatedPositionToTheBody) {
  const double d =
      GreatCircleDistance(30 + 53.0 / 60, -(150 + 36.1 / 60), 15 + 22 / 60.0, -(110 + 11 / 60.0));
  EXPECT_NEAR(60 * (50 - (90 - d)), 0, 0.05);
}

TEST(GreatCircleDistanceTest, StaysInTheArcCosineDomain) {
  // The same point: the cosine 1 becomes twelve nines.
  EXPECT_EQ(GreatCircleDistance(10, 20, 10, 20), ArcCos(0.999999999999) * kDegPerRad);
  // The antipode: a cosine of -1 would divide by zero in ArcSin.
  EXPECT_NEAR(GreatCircleDistance(0, 0, 0, 180), 180, 1e-3);
  EXPECT_NEAR(GreatCircleDistance(30, 20, -30, -160), 180, 1e-3);
}

TEST(SolveStarTest, IdentifiesTheStartValuesAndAContraryBody) {
  const struct {
    double lat, alt, az;
    const char* dec;
    bool south;
    const char* ha;
  } cases[] = {
      {30.55, 50, 24, "63°31'", false, " 35.9"},
      {40, 30, 150, "14°40'", true, " 26.6"},
  };
  for (const auto& c : cases) {
    const StarSolution s = SolveStar(c.lat, c.alt, c.az);
    EXPECT_EQ(Shown(PrintDegMin, s.Dec), c.dec) << c.lat << " " << c.alt << " " << c.az;
    EXPECT_EQ(s.Dec < 0, c.south);
    EXPECT_EQ(Field("###.#", s.Ha), c.ha);
  }
}

// The sine of Dec takes the altitude clamp, then the cosine of Ha is 0.
TEST(SolveStarTest, DeclinationSineTakesTheAltitudeClamp) {
  const StarSolution s = SolveStar(30, 30, 0);
  EXPECT_EQ(s.Dec, 89.99918971528191);
  EXPECT_EQ(Field("###.#", s.Ha), " 90.0");
}

}  // namespace
}  // namespace sextaro
