// The ephemeris the build fits holds every series to its theory, between the
// nodes and across 1900-2100, far inside the theories' own accuracy; its
// rates are the theories' rates; outside its span it gives way to them.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "almanac/Ephemeris.h"
#include "almanac/EphemerisSeries.h"

namespace sextaro::almanac {
namespace {

constexpr double kKmPerAu = 149597870.7;
constexpr double kMasPerRad = 206264806.247;

struct Bound {
  Series Which;
  double Largest;   // km, or mas for the nutation
  double Scale;     // of the series' unit to the bound's
  double RatePart;  // the rate's largest error as a part of it; 0: not used
};

TEST(Ephemeris, EachSeriesHoldsToItsTheoryAndItsRates) {
  // The rates serve the aberration (the Earth's, with the Sun's 13 m/s about
  // the barycentre) and the light time, where these parts are far below a
  // milliarcsecond; the nutation's is not used.
  const Bound bounds[] = {
      {Series::EarthHelio, 0.002, kKmPerAu, 1e-6}, {Series::SunBary, 0.002, kKmPerAu, 1e-5},
      {Series::Moon, 0.0002, kKmPerAu, 1e-6},      {Series::Venus, 0.01, kKmPerAu, 1e-6},
      {Series::Mars, 0.01, kKmPerAu, 1e-6},        {Series::Jupiter, 0.01, kKmPerAu, 1e-6},
      {Series::Saturn, 0.1, kKmPerAu, 1e-6},       {Series::Nutation, 0.01, kMasPerRad, 0},
  };
  std::mt19937 random(1900);
  std::uniform_real_distribution<double> day(0, kEphemerisDays);
  for (const Bound& b : bounds) {
    const SeriesShape& shape = ShapeOf(b.Which);
    SCOPED_TRACE(std::string(shape.Name));
    double worst = 0;
    double worstRate = 0;  // as a part of the series' rate
    // The span's ends, a segment's ends, and random instants.
    std::vector<double> days = {0, kEphemerisDays, 3.0 * shape.SegmentDays};
    for (int k = 0; k < 150; ++k) days.push_back(day(random));
    for (const double d : days) {
      double fitted[3];
      double rate[3];
      ASSERT_TRUE(FromEphemeris(b.Which, kEphemerisFirstJd, d, fitted, rate)) << d;
      double theory[3];
      SeriesByTheory(b.Which, kEphemerisFirstJd, d, theory);
      // The theory's rate over a minute either side.
      constexpr double kStepDays = 1.0 / 1440;
      double before[3];
      double after[3];
      SeriesByTheory(b.Which, kEphemerisFirstJd, d - kStepDays, before);
      SeriesByTheory(b.Which, kEphemerisFirstJd, d + kStepDays, after);
      double speed = 0;
      double rateError = 0;
      for (int i = 0; i < shape.Components; ++i) {
        worst = std::max(worst, std::fabs(fitted[i] - theory[i]) * b.Scale);
        const double theoryRate = (after[i] - before[i]) / (2 * kStepDays);
        speed = std::max(speed, std::fabs(theoryRate));
        rateError = std::max(rateError, std::fabs(rate[i] - theoryRate));
      }
      worstRate = std::max(worstRate, rateError / speed);
    }
    EXPECT_LT(worst, b.Largest);
    if (b.RatePart > 0) {
      EXPECT_LT(worstRate, b.RatePart);
    }
  }
}

TEST(Ephemeris, OutsideItsSpanItGivesWay) {
  double value[3];
  EXPECT_FALSE(FromEphemeris(Series::Moon, kEphemerisFirstJd, -0.001, value));
  EXPECT_FALSE(FromEphemeris(Series::Moon, kEphemerisFirstJd, kEphemerisDays + 0.001, value));
  EXPECT_FALSE(FromEphemeris(Series::Moon, kEphemerisFirstJd, std::nan(""), value));
  EXPECT_TRUE(FromEphemeris(Series::Moon, 2451545.0, 0.25, value));
}

}  // namespace
}  // namespace sextaro::almanac
