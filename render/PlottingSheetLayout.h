// Where everything on the plotting sheet goes, apart from the drawing
// (PlottingSheet.cpp) so that tests check it without cairo: the sheet's
// Mercator projection, the track, each line from its assumed position and
// every label's box.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "fix/DeadReckoning.h"
#include "render/LabelPlacer.h"
#include "render/PlottingSheet.h"

namespace sextaro::render {

// The chart's frame on the page, points.
inline constexpr double kSheetFrameLeftPt = 80;
inline constexpr double kSheetFrameRightPt = kSheetWidthPt - 30;
inline constexpr double kSheetFrameTopPt = 62;
inline constexpr double kSheetFrameBottomPt = kSheetHeightPt - 78;

// The sheet's projection: Mercator, with nautical miles at the fix's latitude
// east and north of the fix (or of the DR when there is none), scaled so that
// the DR of every sight, the feet of the intercepts, the fix and its ellipse
// fit the frame with a margin, and at least 8 NM round the fix.
struct SheetProjection {
  fix::Position Origin;
  double CosLat = 1;
  double PointsPerNm = 1;
  double CentreEastNm = 0, CentreNorthNm = 0;  // at the middle of the frame

  static SheetProjection For(const PlottedFix& plot);

  double EastNm(double lonDeg) const;
  double NorthNm(double latDeg) const;
  // Points of the page.
  double X(double eastNm) const;
  double Y(double northNm) const;
  Point Of(const fix::Position& p) const;
  // The latitude and longitude at a point of the page (for the grid's edges).
  double LatAtY(double y) const;
  double LonAtX(double x) const;
};

// A line of position as a hand plot has it: from the assumed position (the
// DR at the sight's time run on to the fix's time) the azimuth line toward
// the body, the intercept laid off along it to its foot, and the line
// through the foot square to the azimuth.
struct SheetLine {
  Point Ap;
  Point Foot;
  Point AzimuthFrom, AzimuthTo;  // the azimuth line, its arrow at AzimuthTo
  Point LopFrom, LopTo;          // the line across the frame
  bool Outlier = false;
};

struct SheetMark {
  Point At;
  double RadiusPt = 0;
};

struct SheetLayout {
  SheetProjection Projection;
  Point TrackFrom, TrackTo;    // the run from the first time plotted to the last
  std::vector<SheetMark> Drs;  // a DR at each time plotted
  std::vector<SheetLine> Lines;
  std::optional<SheetMark> Fix;  // the fix's mark when there is one
  std::optional<SheetMark> Gps;  // the GPS's last position, with a GPS track
  // The labels (of the DRs, the lines and the fix), each with its leader
  // line (empty when it sits beside what it names), and every shape drawn
  // that the labels keep off.
  std::vector<PlacedLabel> Labels;
  std::vector<Outline> Leaders;
  std::vector<int> LineOfLabel;         // per label: the line it names, or -1
  std::optional<std::size_t> GpsLabel;  // which label is the GPS's
  std::vector<Outline> Drawn;
};

SheetLayout LayOutSheet(const PlottedFix& plot);

// "DR at rest: no course" when the DR does not move, else "DR course 235.0°,
// speed 6.5 kn".
std::string CourseText(const fix::Track& dr);

}  // namespace sextaro::render
