// The plotting sheet of a fix, as a navigator draws it: a Mercator sheet
// scaled for the fix's latitude with a grid of minutes labelled in degrees
// and minutes, the DR track with each DR's time, each line of position
// advanced to the fix's time and plotted from its AP along its azimuth,
// labelled with its body and time, the fix with its error ellipse, and a
// scale of miles. Where each thing goes is PlottingSheetLayout.h's.
#pragma once

// cairo.h names its context so; the drawing itself includes cairo.h.
typedef struct _cairo cairo_t;  // NOLINT(readability-identifier-naming): cairo's name

#include <string>
#include <vector>

#include "almanac/Time.h"
#include "fix/DeadReckoning.h"
#include "fix/LeastSquaresFix.h"

namespace sextaro::render {

// A4 landscape, in points.
inline constexpr double kSheetWidthPt = 842;
inline constexpr double kSheetHeightPt = 595;

struct PlottedLine {
  std::string Body;
  almanac::Instant Time;
  double ZnDeg = 0;        // from the DR at the sight's time
  double InterceptNm = 0;  // positive toward
  bool Outlier = false;
};

struct PlottedFix {
  fix::Track Dr;
  fix::Fix Result;
  std::vector<PlottedLine> Lines;
  // The GPS's positions drawn over the sheet (gps-check), oldest first; the
  // last at the fix's time.
  std::vector<fix::Position> GpsTrack;
};

// Draws the sheet on a page of kSheetWidthPt by kSheetHeightPt.
void DrawPlottingSheet(cairo_t* cr, const PlottedFix& plot);

}  // namespace sextaro::render
