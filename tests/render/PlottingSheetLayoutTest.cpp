#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "render/PlottingSheetLayout.h"
#include "tests/render/LayoutChecks.h"
#include "tests/render/SheetFixtures.h"

namespace sextaro::render {
namespace {

using testing::CrowdedSheets;
using testing::Sheet;

TEST(PlottingSheetLayoutTest, NoLabelMeetsAnotherLabelALineAMarkOrTheTrack) {
  for (const Sheet& s : CrowdedSheets()) {
    SCOPED_TRACE(s.Name);
    const SheetLayout sheet = LayOutSheet(s.Plot);
    // A label for each DR, each line, the fix and the GPS.
    EXPECT_EQ(sheet.Labels.size(),
              sheet.Drs.size() + sheet.Lines.size() + (sheet.Fix ? 1 : 0) + (sheet.Gps ? 1 : 0));
    EXPECT_EQ(sheet.Gps.has_value(), !s.Plot.GpsTrack.empty());
    testing::ExpectNothingOverlaps(sheet.Labels, sheet.Drawn, kSheetFrameLeftPt, kSheetFrameTopPt,
                                   kSheetFrameRightPt, kSheetFrameBottomPt);
    // A leader line runs clear of every label but its own.
    for (size_t a = 0; a < sheet.Leaders.size(); ++a)
      for (size_t b = 0; b < sheet.Labels.size(); ++b)
        if (a != b) {
          EXPECT_FALSE(Overlap(sheet.Leaders[a], sheet.Labels[b].Box))
              << "the leader of " << testing::TextOf(sheet.Labels[a]) << " crosses "
              << testing::TextOf(sheet.Labels[b]);
        }
  }
}

// Mercator's ordinate, minutes of arc: ln tan(45° + lat/2) in minutes of the
// equator (Bowditch, meridional parts on the sphere).
double MercatorMinutes(double latDeg) {
  const double rad = latDeg * std::numbers::pi / 180;
  return std::log(std::tan(std::numbers::pi / 4 + rad / 2)) * 180 / std::numbers::pi * 60;
}

TEST(PlottingSheetLayoutTest, TheFixIsDrawnWhereItsLatitudeAndLongitudeSay) {
  for (const Sheet& s : CrowdedSheets()) {
    SCOPED_TRACE(s.Name);
    const SheetLayout sheet = LayOutSheet(s.Plot);
    const SheetProjection& c = sheet.Projection;
    const fix::Position at = s.Plot.Result.At;
    const Point p = c.Of(at);
    if (sheet.Fix) {
      EXPECT_NEAR(sheet.Fix->At.X, p.X, 1e-9);
      EXPECT_NEAR(sheet.Fix->At.Y, p.Y, 1e-9);
    }
    EXPECT_GT(p.X, kSheetFrameLeftPt);
    EXPECT_LT(p.X, kSheetFrameRightPt);
    EXPECT_GT(p.Y, kSheetFrameTopPt);
    EXPECT_LT(p.Y, kSheetFrameBottomPt);
    // Ten minutes north and west of it, by Mercator's ordinate at the
    // fix's scale: a minute of longitude is cos(lat) miles.
    const double cosLat = std::cos(at.LatDeg * std::numbers::pi / 180);
    const Point north = c.Of({at.LatDeg + 10.0 / 60, at.LonDeg});
    const Point west = c.Of({at.LatDeg, at.LonDeg - 10.0 / 60});
    EXPECT_NEAR(p.Y - north.Y,
                (MercatorMinutes(at.LatDeg + 10.0 / 60) - MercatorMinutes(at.LatDeg)) * cosLat *
                    c.PointsPerNm,
                1e-6);
    EXPECT_NEAR(north.X, p.X, 1e-9);
    EXPECT_NEAR(p.X - west.X, 10 * cosLat * c.PointsPerNm, 1e-6);
    // The grid is labelled from the inverse.
    EXPECT_NEAR(c.LatAtY(north.Y), at.LatDeg + 10.0 / 60, 1e-9);
    EXPECT_NEAR(c.LonAtX(west.X), at.LonDeg - 10.0 / 60, 1e-9);
  }
}

TEST(PlottingSheetLayoutTest, EachLineRunsFromItsApAlongItsAzimuth) {
  const PlottedFix plot = CrowdedSheets()[0].Plot;  // Polaris away, Regulus toward
  const SheetLayout sheet = LayOutSheet(plot);
  for (size_t k = 0; k < plot.Lines.size(); ++k) {
    SCOPED_TRACE(plot.Lines[k].Body);
    const SheetLine& line = sheet.Lines[k];
    // The AP is the DR at the fix's time; the foot lies the intercept from
    // it toward the body (away when negative).
    const Point ap = sheet.Projection.Of(fix::DeadReckon(plot.Dr, plot.Result.Time));
    EXPECT_NEAR(line.Ap.X, ap.X, 1e-9);
    EXPECT_NEAR(line.Ap.Y, ap.Y, 1e-9);
    const double zn = plot.Lines[k].ZnDeg * std::numbers::pi / 180;
    const double a = plot.Lines[k].InterceptNm * sheet.Projection.PointsPerNm;
    // (Laid off on the flat chart about the AP, then drawn on Mercator's.)
    EXPECT_NEAR(line.Foot.X - ap.X, a * std::sin(zn), 0.002 * std::fabs(a));
    EXPECT_NEAR(line.Foot.Y - ap.Y, -a * std::cos(zn), 0.002 * std::fabs(a));
    // The arrow points to the body, beyond both the AP and the foot; the
    // line of position is square to the azimuth.
    const double arrowX = line.AzimuthTo.X - ap.X, arrowY = line.AzimuthTo.Y - ap.Y;
    EXPECT_GT(arrowX * std::sin(zn) - arrowY * std::cos(zn), std::max(0.0, a));
    const double lopX = line.LopTo.X - line.LopFrom.X, lopY = line.LopTo.Y - line.LopFrom.Y;
    EXPECT_NEAR((lopX * std::sin(zn) - lopY * std::cos(zn)) / std::hypot(lopX, lopY), 0, 1e-6);
  }
}

TEST(PlottingSheetLayoutTest, ADrThatDoesNotMoveHasNoCourse) {
  EXPECT_EQ(CourseText({{}, {}, 0, 0}), "DR at rest: no course");
  EXPECT_EQ(CourseText({{}, {}, 235, 6.5}), "DR course 235.0°, speed 6.5 kn");
}

}  // namespace
}  // namespace sextaro::render
