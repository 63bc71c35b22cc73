#include "render/PlottingSheet.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "almanac/Calendar.h"
#include "angles/AngleMath.h"
#include "angles/AngleWriter.h"
#include "render/GpsTrackLayer.h"
#include "render/LabelDrawing.h"
#include "render/PlottingSheetLayout.h"

namespace sextaro::render {

namespace {

using angles::ToRad;
using std::numbers::pi;

constexpr double kLeft = kSheetFrameLeftPt, kRight = kSheetFrameRightPt;
constexpr double kTop = kSheetFrameTopPt, kBottom = kSheetFrameBottomPt;

// Text with its ink's box aligned on (x, y): alignX 0 puts its left on x, 1
// its right; alignY 0 its top on y, 1 its bottom.
void Text(cairo_t* cr, double x, double y, const std::string& s, double size, double alignX,
          double alignY, bool bold = false) {
  UseFont(cr, {size, bold});
  cairo_text_extents_t e;
  cairo_text_extents(cr, s.c_str(), &e);
  cairo_move_to(cr, x - e.x_bearing - e.width * alignX, y - e.y_bearing - e.height * alignY);
  cairo_show_text(cr, s.c_str());
}

// The grid step in minutes that gives some six to twelve lines over the span.
int GridStep(double spanMinutes) {
  for (int step : {1, 2, 5, 10, 15, 20, 30, 60})
    if (spanMinutes / step <= 12) return step;
  return 120;
}

// One family of grid lines, the parallels or the meridians: a tick on both
// borders each minute, a line across the frame each step, and a label at
// each line. Positions across the frame are x for a parallel, y for a
// meridian.
struct GridFamily {
  bool Parallels;
  double FirstDeg, LastDeg;  // the frame's span
  int StepArcmin;
  double Low, High;               // the frame along the family (y, or x)
  double LineFrom, LineTo;        // a line's ends across the frame
  double TickFrom[2], TickTo[2];  // each tick: from its border 5 pt inward
  double LabelAcross, LabelAlignX, LabelAlignY;
};

void DrawGridFamily(cairo_t* cr, const SheetProjection& c, const GridFamily& g) {
  // A segment across the frame on the line at `at`.
  const auto segment = [&](double at, double from, double to) {
    if (g.Parallels) {
      cairo_move_to(cr, from, at);
      cairo_line_to(cr, to, at);
    } else {
      cairo_move_to(cr, at, from);
      cairo_line_to(cr, at, to);
    }
  };
  for (long m = static_cast<long>(std::floor(g.FirstDeg * 60));
       static_cast<double>(m) <= g.LastDeg * 60; ++m) {
    const double deg = static_cast<double>(m) / 60;
    const double at = g.Parallels ? c.Y(c.NorthNm(deg)) : c.X(c.EastNm(deg));
    if (at < g.Low || at > g.High) continue;
    const bool major = m % g.StepArcmin == 0;
    cairo_set_line_width(cr, major ? 0.5 : 0.4);
    if (major) {
      segment(at, g.LineFrom, g.LineTo);
    } else {
      for (int k = 0; k < 2; ++k) segment(at, g.TickFrom[k], g.TickTo[k]);
    }
    cairo_stroke(cr);
    if (major) {
      cairo_set_source_rgb(cr, 0, 0, 0);
      const double x = g.Parallels ? g.LabelAcross : at;
      const double y = g.Parallels ? at : g.LabelAcross;
      const std::string label =
          g.Parallels ? angles::LatWholeMinutesText(deg) : angles::LonWholeMinutesText(deg);
      Text(cr, x, y, label, 9, g.LabelAlignX, g.LabelAlignY);
      cairo_set_source_rgb(cr, 0.55, 0.55, 0.55);
    }
  }
}

void DrawGrid(cairo_t* cr, const SheetProjection& c) {
  // The frame's edges in NM from the fix, then in degrees.
  const double northTop = c.CentreNorthNm + (kBottom - kTop) / 2 / c.PointsPerNm;
  const double northBottom = c.CentreNorthNm - (kBottom - kTop) / 2 / c.PointsPerNm;
  const double eastLeft = c.CentreEastNm - (kRight - kLeft) / 2 / c.PointsPerNm;
  const double eastRight = c.CentreEastNm + (kRight - kLeft) / 2 / c.PointsPerNm;
  const double latTop = c.Origin.LatDeg + northTop / 60;
  const double latBottom = c.Origin.LatDeg + northBottom / 60;
  const double lonLeft = c.Origin.LonDeg + eastLeft / 60 / c.CosLat;
  const double lonRight = c.Origin.LonDeg + eastRight / 60 / c.CosLat;
  const GridFamily families[] = {
      {true,
       latBottom,
       latTop,
       GridStep((latTop - latBottom) * 60),
       kTop,
       kBottom,
       kLeft,
       kRight,
       {kLeft, kRight},
       {kLeft + 5, kRight - 5},
       kLeft - 5,
       1,
       0.5},
      {false,
       lonLeft,
       lonRight,
       GridStep((lonRight - lonLeft) * 60),
       kLeft,
       kRight,
       kTop,
       kBottom,
       {kBottom, kTop},
       {kBottom - 5, kTop + 5},
       kBottom + 5,
       0.5,
       0},
  };
  cairo_set_source_rgb(cr, 0.55, 0.55, 0.55);
  for (const GridFamily& g : families) DrawGridFamily(cr, c, g);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_width(cr, 1);
  cairo_rectangle(cr, kLeft, kTop, kRight - kLeft, kBottom - kTop);
  cairo_stroke(cr);
}

void Circle(cairo_t* cr, Point at, double radius) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, at.X, at.Y, radius, 0, 2 * pi);
}

// The run, and a DR at each time plotted: a small circle on the track.
void DrawTrack(cairo_t* cr, const SheetLayout& sheet) {
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_width(cr, 1.2);
  cairo_move_to(cr, sheet.TrackFrom.X, sheet.TrackFrom.Y);
  cairo_line_to(cr, sheet.TrackTo.X, sheet.TrackTo.Y);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 1);
  for (const SheetMark& dr : sheet.Drs) {
    Circle(cr, dr.At, dr.RadiusPt);
    cairo_stroke(cr);
  }
}

void UseLineColour(cairo_t* cr, const SheetLine& line) {
  if (line.Outlier)
    cairo_set_source_rgb(cr, 0.8, 0.1, 0.1);
  else
    cairo_set_source_rgb(cr, 0.05, 0.25, 0.7);
}

// Each line as plotted by hand: the AP, the azimuth line through it dashed
// with its arrow toward the body, and the line of position through the foot
// of the intercept, square to the azimuth.
void DrawLines(cairo_t* cr, const SheetLayout& sheet) {
  for (const SheetLine& line : sheet.Lines) {
    UseLineColour(cr, line);
    const double dashes[] = {4, 3};
    cairo_set_dash(cr, dashes, 2, 0);
    cairo_set_line_width(cr, 0.7);
    cairo_move_to(cr, line.AzimuthFrom.X, line.AzimuthFrom.Y);
    cairo_line_to(cr, line.AzimuthTo.X, line.AzimuthTo.Y);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    const double angle =
        std::atan2(line.AzimuthTo.Y - line.AzimuthFrom.Y, line.AzimuthTo.X - line.AzimuthFrom.X);
    cairo_move_to(cr, line.AzimuthTo.X, line.AzimuthTo.Y);
    for (double side : {-1.0, 1.0}) {
      cairo_line_to(cr, line.AzimuthTo.X - 6 * std::cos(angle + side * 0.35),
                    line.AzimuthTo.Y - 6 * std::sin(angle + side * 0.35));
    }
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_set_line_width(cr, 1.4);
    cairo_move_to(cr, line.LopFrom.X, line.LopFrom.Y);
    cairo_line_to(cr, line.LopTo.X, line.LopTo.Y);
    cairo_stroke(cr);
    // The AP, a dot.
    Circle(cr, line.Ap, 1.6);
    cairo_fill(cr);
  }
}

void DrawFix(cairo_t* cr, const SheetProjection& c, const fix::Fix& f, const SheetMark& mark) {
  const Point at = mark.At;
  cairo_new_path(cr);
  if (f.Ellipse) {
    cairo_save(cr);
    cairo_translate(cr, at.X, at.Y);
    // The major axis' bearing, clockwise from north; on the page y is down.
    cairo_rotate(cr, ToRad(f.Ellipse->OrientationDeg - 90));
    cairo_scale(cr, f.Ellipse->MajorNm * c.PointsPerNm,
                std::max(f.Ellipse->MinorNm * c.PointsPerNm, 0.5));
    cairo_arc(cr, 0, 0, 1, 0, 2 * pi);
    cairo_restore(cr);
    cairo_set_source_rgb(cr, 0.75, 0.2, 0.1);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_width(cr, 1.5);
  Circle(cr, at, mark.RadiusPt);
  cairo_stroke(cr);
  Circle(cr, at, 1.6);
  cairo_fill(cr);
}

// The labels in the boxes the layout found for them, on a white ground that
// hides only the grid within their pad.
void DrawSheetLabels(cairo_t* cr, const SheetLayout& sheet) {
  for (size_t k = 0; k < sheet.Labels.size(); ++k) {
    const int line = sheet.LineOfLabel[k];
    if (sheet.GpsLabel == k)
      UseGpsColour(cr);
    else if (line < 0)
      cairo_set_source_rgb(cr, 0, 0, 0);
    else
      UseLineColour(cr, sheet.Lines[static_cast<size_t>(line)]);
    DrawLeader(cr, sheet.Leaders[k]);
    DrawLabel(cr, sheet.Labels[k], true);
  }
}

// A bar of whole miles under the chart, in the latitude's own scale.
void DrawScale(cairo_t* cr, const SheetProjection& c) {
  const double span = (kRight - kLeft) / c.PointsPerNm;
  double miles = 1;
  for (double m : {1.0, 2.0, 5.0, 10.0, 20.0, 50.0, 100.0})
    if (m <= span / 4) miles = m;
  const double step = miles / 5 >= 1 ? miles / 5 : miles / (miles >= 2 ? miles : 5);
  const double x0 = kLeft, y0 = kSheetHeightPt - 34;
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_width(cr, 0.8);
  const int parts = static_cast<int>(std::lround(miles / step));
  for (int i = 0; i < parts; ++i) {
    cairo_rectangle(cr, x0 + i * step * c.PointsPerNm, y0, step * c.PointsPerNm, 5);
    if (i % 2 == 0) cairo_fill_preserve(cr);
    cairo_stroke(cr);
  }
  for (int i = 0; i <= parts; ++i) {
    char text[16];
    std::snprintf(text, sizeof text, "%g", i * step);
    Text(cr, x0 + i * step * c.PointsPerNm, y0 + 8, text, 8, 0.5, 0);
  }
  Text(cr, x0 + miles * c.PointsPerNm + 8, y0 - 1, "nautical miles", 8, 0, 0);
}

}  // namespace

void DrawPlottingSheet(cairo_t* cr, const PlottedFix& plot) {
  const fix::Fix& f = plot.Result;
  const SheetLayout sheet = LayOutSheet(plot);
  const SheetProjection& c = sheet.Projection;

  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  const std::string kind = plot.Lines.size() == 1 ? "Line of position" : "Fix";
  Text(cr, kLeft, 22,
       f.HasFix() ? "Plotting sheet: " + kind + " " + almanac::IsoText(f.Time) + "   " +
                        angles::LatText(f.At.LatDeg) + " " + angles::LonText(f.At.LonDeg)
                  : "Plotting sheet: lines of position at " + almanac::IsoText(f.Time) + ", no fix",
       13, 0, 0, true);
  Text(cr, kLeft, 40,
       "Mercator, scaled for latitude " + angles::LatWholeMinutesText(f.At.LatDeg) + ". " +
           CourseText(plot.Dr) +
           ". Lines advanced to the fix's time, each laid off from the DR then (AP).",
       9, 0, 0);

  DrawGrid(cr, c);
  cairo_save(cr);
  cairo_rectangle(cr, kLeft, kTop, kRight - kLeft, kBottom - kTop);
  cairo_clip(cr);
  DrawTrack(cr, sheet);
  DrawLines(cr, sheet);
  if (sheet.Fix) DrawFix(cr, c, f, *sheet.Fix);
  DrawGpsTrack(cr, plot.GpsTrack, [&c](const fix::Position& p) {
    const Point at = c.Of(p);
    return PagePoint{at.X, at.Y};
  });
  DrawSheetLabels(cr, sheet);
  cairo_restore(cr);
  DrawScale(cr, c);
  if (!f.HasFix()) {
    char note[120];
    if (f.Outcome == fix::FixOutcome::NoCrossing)
      std::snprintf(note, sizeof note,
                    "No fix: the lines cross at %.1f° at most, less than the %.0f° a fix needs.",
                    f.CrossingAngleDeg, fix::kNoFixCrossingDeg);
    else
      std::snprintf(note, sizeof note, "No fix: %s.",
                    f.Outcome == fix::FixOutcome::NotConverged
                        ? "the least-squares position did not settle"
                        : "the run between a sight and the fix crosses a pole");
    Text(cr, kRight, kSheetHeightPt - 30, note, 8, 1, 0);
  } else if (f.Ellipse) {
    char note[120];
    std::snprintf(note, sizeof note, "Ellipse (one sigma): %.1f by %.1f NM, major axis %s%s",
                  f.Ellipse->MajorNm, f.Ellipse->MinorNm,
                  angles::BearingText(f.Ellipse->OrientationDeg).c_str(),
                  f.Weak ? ".  The lines cross at a fine angle: the fix is weak." : "");
    Text(cr, kRight, kSheetHeightPt - 30, note, 8, 1, 0);
  }
}

}  // namespace sextaro::render
