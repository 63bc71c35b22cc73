// The geometry a fix puts on a chart plotter, and the NMEA sentence's
// rounding, on a fix made by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "almanac/Calendar.h"
#include "angles/AngleMath.h"
#include "chart/ChartFeatures.h"
#include "chart/GeoJson.h"
#include "chart/NmeaFix.h"

namespace sextaro::chart {
namespace {

almanac::Instant At(const char* time) {
  return almanac::InstantOf(almanac::ParseTime(time));
}

double BearingDeg(const fix::Position& from, const fix::Position& to) {
  const fix::Offset o = fix::OffsetFrom(from, to);
  return angles::Wrap360(angles::ToDeg(std::atan2(o.EastNm, o.NorthNm)));
}

// Two lines on a run: each segment centred on its point nearest the DR,
// square to its Zn, 2 x kLineHalfLengthNm long; the ellipse a closed ring
// of the fix's axes; the DR track from the first sight to the fix.
TEST(ChartFeatures, LaysTheLinesSquareToTheirAzimuthsAndTheEllipseOnItsAxes) {
  fix::Fix f;
  f.Outcome = fix::FixOutcome::Fix;
  f.At = {41, -70};
  f.Time = At("2026-12-30T22:00:00Z");
  f.Ellipse = fix::ErrorEllipse{2.0, 1.0, 30};
  f.NearestToDr = {{41.02, -70.01}, {40.99, -70.03}};
  const fix::Track dr{{41.1, -70.1}, At("2026-12-30T21:00:00Z"), 90, 6};
  const ChartFeatures chart = FeaturesOf(
      dr, f, {{"Sun", At("2026-12-30T21:30:00Z"), 200}, {"Vega", At("2026-12-30T22:00:00Z"), 300}});

  ASSERT_EQ(chart.Lines.size(), 2u);
  EXPECT_EQ(chart.Lines[0].Label, "Sun 21:30Z");
  for (std::size_t k = 0; k < 2; ++k) {
    const ChartLine& l = chart.Lines[k];
    const double zn = k == 0 ? 200 : 300;
    EXPECT_NEAR(fix::DistanceNm(l.From, l.Centre), kLineHalfLengthNm, 1e-6);
    EXPECT_NEAR(fix::DistanceNm(l.To, l.Centre), kLineHalfLengthNm, 1e-6);
    EXPECT_NEAR(angles::Wrap180(BearingDeg(l.Centre, l.To) - zn), 90, 0.1);
    EXPECT_NEAR(angles::Wrap180(BearingDeg(l.Centre, l.From) - zn), -90, 0.1);
  }
  ASSERT_EQ(chart.EllipseRing.size(), static_cast<std::size_t>(kEllipseCorners + 1));
  EXPECT_EQ(chart.EllipseRing.front().LatDeg, chart.EllipseRing.back().LatDeg);
  EXPECT_NEAR(fix::DistanceNm(f.At, chart.EllipseRing[0]), 2.0, 1e-3);  // the major axis end
  EXPECT_NEAR(BearingDeg(f.At, chart.EllipseRing[0]), 30, 0.1);
  EXPECT_NEAR(fix::DistanceNm(f.At, chart.EllipseRing[kEllipseCorners / 4]), 1.0, 1e-3);
  ASSERT_EQ(chart.DrTrack.size(), 2u);  // 21:30 and 22:00, once each
  EXPECT_EQ(almanac::IsoText(chart.DrTrack[0].Time), "2026-12-30T21:30:00Z");
  EXPECT_NEAR(fix::DistanceNm(chart.DrTrack[0].At, chart.DrTrack[1].At), 3, 1e-3);

  // GeoJSON: longitude first, the ring counterclockwise and closed.
  const nlohmann::ordered_json json = GeoJsonOf(chart);
  EXPECT_EQ(json["features"][0]["geometry"]["coordinates"][0], -70.0);
  const auto& ring = json["features"][1]["geometry"]["coordinates"][0];
  double area = 0;
  for (std::size_t k = 0; k + 1 < ring.size(); ++k)
    area += ring[k][0].get<double>() * ring[k + 1][1].get<double>() -
            ring[k + 1][0].get<double>() * ring[k][1].get<double>();
  EXPECT_GT(area, 0);
  EXPECT_EQ(ring.front(), ring.back());
}

TEST(NmeaFix, WritesGllToATenThousandthOfAMinuteCarryingIntoTheDegree) {
  const almanac::Instant t = At("2026-12-30T22:07:40Z");
  EXPECT_EQ(GllSentence({41.5, -70.25}, t), "$SXGLL,4130.0000,N,07015.0000,W,220740.00,A*0C\r\n");
  // 59.99997' rounds to 60.0000': written as the next whole degree.
  EXPECT_EQ(GllSentence({-(9 + 59.99997 / 60), 179 + 59.99997 / 60}, t).substr(0, 35),
            "$SXGLL,1000.0000,S,18000.0000,E,220");
}

}  // namespace
}  // namespace sextaro::chart
