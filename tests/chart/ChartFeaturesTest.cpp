// The geometry a fix puts on a chart plotter, and the NMEA sentence's
// rounding, on a fix made by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>

#include "almanac/Calendar.h"
#include "angles/AngleMath.h"
#include "chart/Antimeridian.h"
#include "chart/ChartFeatures.h"
#include "chart/GeoJson.h"
#include "chart/KmlWriter.h"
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

// A path is cut where a step crosses 180 degrees, either way, at the
// latitude in proportion; one that does not cross is as it was.
TEST(Antimeridian, PathsAreCutWhereTheyCrossIt) {
  using P = fix::Position;
  const struct {
    const char* what;
    std::vector<P> path;
    Pieces pieces;
  } cases[] = {
      {"not crossing", {{10, 170}, {11, 179}}, {{{10, 170}, {11, 179}}}},
      {"eastward", {{10, 179}, {12, -179}}, {{{10, 179}, {11, 180}}, {{11, -180}, {12, -179}}}},
      {"westward",
       {{12, -179.5}, {10, 179.5}},
       {{{12, -179.5}, {11, -180}}, {{11, 180}, {10, 179.5}}}},
      {"twice",
       {{0, 179}, {2, -179}, {4, 179}},
       {{{0, 179}, {1, 180}}, {{1, -180}, {2, -179}, {3, -180}}, {{3, 180}, {4, 179}}}},
      {"across Greenwich", {{0, -1}, {0, 1}}, {{{0, -1}, {0, 1}}}},
  };
  for (const auto& c : cases) {
    const Pieces pieces = PathPieces(c.path);
    ASSERT_EQ(pieces.size(), c.pieces.size()) << c.what;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      ASSERT_EQ(pieces[i].size(), c.pieces[i].size()) << c.what;
      for (std::size_t k = 0; k < pieces[i].size(); ++k) {
        EXPECT_NEAR(pieces[i][k].LatDeg, c.pieces[i][k].LatDeg, 1e-12) << c.what;
        EXPECT_EQ(pieces[i][k].LonDeg, c.pieces[i][k].LonDeg) << c.what;
      }
    }
  }
}

// A fix a mile east of the antimeridian: its ellipse and the lines across it
// are drawn in parts either side, none of which runs the long way round, and
// the ellipse's parts meet on the meridian.
TEST(Antimeridian, AFixOnTheAntimeridianIsDrawnEitherSideOfIt) {
  fix::Fix f;
  f.Outcome = fix::FixOutcome::Fix;
  f.At = {41, -180 + 1.0 / 60 / std::cos(41 * std::numbers::pi / 180)};
  f.Time = At("2026-12-30T22:00:00Z");
  f.Ellipse = fix::ErrorEllipse{3.0, 1.5, 80};
  f.NearestToDr = {{41.01, -179.99}, {40.99, -179.98}};
  const fix::Track dr{{41.01, 179.7}, At("2026-12-30T21:00:00Z"), 90, 20};
  const ChartFeatures chart = FeaturesOf(
      dr, f, {{"Sun", At("2026-12-30T21:30:00Z"), 180}, {"Vega", At("2026-12-30T22:00:00Z"), 300}});

  const Pieces ring = RingPieces(chart.EllipseRing);
  ASSERT_EQ(ring.size(), 2u);
  int onMeridian = 0;
  for (const std::vector<fix::Position>& part : ring) {
    EXPECT_EQ(part.front().LonDeg, part.back().LonDeg);
    for (std::size_t k = 0; k + 1 < part.size(); ++k)
      EXPECT_LT(std::fabs(part[k + 1].LonDeg - part[k].LonDeg), 1) << k;
    for (const fix::Position& p : part) onMeridian += std::fabs(p.LonDeg) == 180;
  }
  EXPECT_GE(onMeridian, 4);

  const nlohmann::ordered_json json = GeoJsonOf(chart);
  int multi = 0;
  for (const auto& feature : json["features"]) {
    const auto& geometry = feature["geometry"];
    const std::string type = geometry["type"];
    if (type == "MultiPolygon") {
      ++multi;
      for (const auto& polygon : geometry["coordinates"]) {
        const auto& r = polygon[0];
        double area = 0;
        for (std::size_t k = 0; k + 1 < r.size(); ++k) {
          area += r[k][0].get<double>() * r[k + 1][1].get<double>() -
                  r[k + 1][0].get<double>() * r[k][1].get<double>();
          EXPECT_LT(std::fabs(r[k + 1][0].get<double>() - r[k][0].get<double>()), 1);
        }
        EXPECT_GT(area, 0);  // counterclockwise, each part
      }
    }
    if (type == "MultiLineString") {
      ++multi;
      for (const auto& line : geometry["coordinates"])
        for (std::size_t k = 0; k + 1 < line.size(); ++k)
          EXPECT_LT(std::fabs(line[k + 1][0].get<double>() - line[k][0].get<double>()), 1);
    }
    EXPECT_NE(type, "LineString") << feature["properties"]["name"];
  }
  EXPECT_EQ(multi, 4);  // the ellipse, both lines and the DR track
  std::ostringstream kml;
  WriteKml(kml, chart);
  EXPECT_NE(kml.str().find("<MultiGeometry><Polygon>"), std::string::npos);
  std::size_t multiLines = 0;
  for (std::size_t at = 0;
       (at = kml.str().find("<MultiGeometry><LineString>", at)) != std::string::npos; ++at)
    ++multiLines;
  EXPECT_EQ(multiLines, 3u);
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
