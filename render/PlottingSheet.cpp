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

namespace sextaro::render {

namespace {

using angles::ToDeg;
using angles::ToRad;
using std::numbers::pi;

constexpr const char* kFont = "DejaVu Sans";

// The chart's frame on the page, points.
constexpr double kLeft = 80, kRight = kSheetWidthPt - 30;
constexpr double kTop = 62, kBottom = kSheetHeightPt - 78;
// A GPS position further than this from the fix is left off the sheet's
// extent (it would shrink the fix to a dot); its track runs off the frame.
constexpr double kGpsOnSheetNm = 40;

// Mercator ordinate of a latitude, minutes of arc at the equator's scale.
double MeridionalMinutes(double latDeg) {
  return ToDeg(angles::MeridionalPartsRad(latDeg)) * 60;
}

// Chart coordinates: nautical miles at the fix's latitude, east and north of
// the fix, on the Mercator projection.
struct Chart {
  fix::Position Origin;
  double CosLat = 1;
  double Scale = 1;                 // points per NM
  double CentreX = 0, CentreY = 0;  // NM at the middle of the frame

  double EastNm(double lonDeg) const {
    return angles::Wrap180(lonDeg - Origin.LonDeg) * 60 * CosLat;
  }
  double NorthNm(double latDeg) const {
    return (MeridionalMinutes(latDeg) - MeridionalMinutes(Origin.LatDeg)) * CosLat;
  }
  double X(double eastNm) const { return (kLeft + kRight) / 2 + (eastNm - CentreX) * Scale; }
  double Y(double northNm) const { return (kTop + kBottom) / 2 - (northNm - CentreY) * Scale; }
  double Px(const fix::Position& p) const { return X(EastNm(p.LonDeg)); }
  double Py(const fix::Position& p) const { return Y(NorthNm(p.LatDeg)); }
};

void Text(cairo_t* cr, double x, double y, const std::string& s, double size, double alignX,
          double alignY, bool bold = false) {
  cairo_select_font_face(cr, kFont, CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, s.c_str(), &e);
  cairo_move_to(cr, x - e.x_bearing - e.width * alignX, y - e.y_bearing - e.height * alignY);
  cairo_show_text(cr, s.c_str());
}

// A label on a white ground so that lines behind it do not hide it.
void Label(cairo_t* cr, double x, double y, const std::string& s, double size, double alignX,
           double alignY) {
  cairo_select_font_face(cr, kFont, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, s.c_str(), &e);
  cairo_save(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_rectangle(cr, x - e.width * alignX - 2, y - e.height * alignY - 2, e.width + 4,
                  e.height + 4);
  cairo_fill(cr);
  cairo_restore(cr);
  Text(cr, x, y, s, size, alignX, alignY);
}

// "17:05" of 17:05:52, as the time's whole seconds show on a clock.
std::string HourMinute(const almanac::Instant& t) {
  return almanac::ClockText(almanac::CalendarOf(t, almanac::TimePrecision::Second));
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

void DrawGridFamily(cairo_t* cr, const Chart& c, const GridFamily& g) {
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

void DrawGrid(cairo_t* cr, const Chart& c) {
  // The frame's edges in NM from the fix, then in degrees.
  const double northTop = c.CentreY + (kBottom - kTop) / 2 / c.Scale;
  const double northBottom = c.CentreY - (kBottom - kTop) / 2 / c.Scale;
  const double eastLeft = c.CentreX - (kRight - kLeft) / 2 / c.Scale;
  const double eastRight = c.CentreX + (kRight - kLeft) / 2 / c.Scale;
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

// The run from the first to the last time plotted, with the DR at each sight.
void DrawTrack(cairo_t* cr, const Chart& c, const PlottedFix& plot) {
  almanac::Instant first = plot.Result.Time, last = plot.Result.Time;
  for (const PlottedLine& l : plot.Lines) {
    if (fix::HoursBetween(l.Time, first) > 0) first = l.Time;
    if (fix::HoursBetween(last, l.Time) > 0) last = l.Time;
  }
  const fix::Position a = fix::DeadReckon(plot.Dr, first);
  const fix::Position b = fix::DeadReckon(plot.Dr, last);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_width(cr, 1.2);
  cairo_move_to(cr, c.Px(a), c.Py(a));
  cairo_line_to(cr, c.Px(b), c.Py(b));
  cairo_stroke(cr);
  // A DR is a half circle on the track; here a small circle with its time.
  std::vector<almanac::Instant> marked;
  auto mark = [&](const almanac::Instant& t, const std::string& label) {
    for (const almanac::Instant& m : marked)
      if (std::fabs(fix::HoursBetween(m, t)) < 1.0 / 60) return;
    marked.push_back(t);
    const fix::Position p = fix::DeadReckon(plot.Dr, t);
    cairo_new_sub_path(cr);
    cairo_arc(cr, c.Px(p), c.Py(p), 3, 0, 2 * pi);
    cairo_stroke(cr);
    Text(cr, c.Px(p) + 6, c.Py(p) + 4, label, 8, 0, 0);
  };
  for (const PlottedLine& l : plot.Lines) mark(l.Time, "DR " + HourMinute(l.Time));
  mark(plot.Result.Time, "DR " + HourMinute(plot.Result.Time));
}

// Each line advanced to the fix's time: through the DR of that time moved by
// the intercept along Zn, square to Zn; the intercept itself dashed.
void DrawLines(cairo_t* cr, const Chart& c, const PlottedFix& plot) {
  const fix::Position drAtFix = fix::DeadReckon(plot.Dr, plot.Result.Time);
  const double reach = (kRight - kLeft + kBottom - kTop) / c.Scale;
  for (size_t k = 0; k < plot.Lines.size(); ++k) {
    const PlottedLine& l = plot.Lines[k];
    const double zn = ToRad(l.ZnDeg);
    const fix::Offset foot{l.InterceptNm * std::cos(zn), l.InterceptNm * std::sin(zn)};
    const fix::Position p = fix::PositionAt(drAtFix, foot);
    if (l.Outlier)
      cairo_set_source_rgb(cr, 0.8, 0.1, 0.1);
    else
      cairo_set_source_rgb(cr, 0.05, 0.25, 0.7);
    // The intercept along the azimuth, dashed.
    const double dashes[] = {4, 3};
    cairo_set_dash(cr, dashes, 2, 0);
    cairo_set_line_width(cr, 0.7);
    cairo_move_to(cr, c.Px(drAtFix), c.Py(drAtFix));
    cairo_line_to(cr, c.Px(p), c.Py(p));
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    // The line of position, square to Zn: (ax, ay) is Zn + 90 on the page.
    const double x0 = c.Px(p), y0 = c.Py(p);
    const double ax = std::sin(zn + pi / 2), ay = -std::cos(zn + pi / 2);
    cairo_set_line_width(cr, 1.4);
    cairo_move_to(cr, x0 - ax * reach * c.Scale, y0 - ay * reach * c.Scale);
    cairo_line_to(cr, x0 + ax * reach * c.Scale, y0 + ay * reach * c.Scale);
    cairo_stroke(cr);
    // The label along the line, near where it leaves the frame, at the
    // one end for even lines and the other for odd, so that labels do not
    // meet at the fix.
    double lo = -1e9, hi = 1e9;
    auto clip = [&](double from, double step, double low, double high) {
      if (std::fabs(step) < 1e-12) return;
      double t1 = (low - from) / step, t2 = (high - from) / step;
      if (t1 > t2) std::swap(t1, t2);
      lo = std::max(lo, t1);
      hi = std::min(hi, t2);
    };
    clip(x0, ax, kLeft + 50, kRight - 50);
    clip(y0, ay, kTop + 20, kBottom - 20);
    const double inset = (0.06 + 0.1 * static_cast<double>(k / 2 % 3)) * (hi - lo);
    const double t = k % 2 == 0 ? hi - inset : lo + inset;
    const double lx = x0 + ax * t, ly = y0 + ay * t;
    cairo_save(cr);
    cairo_translate(cr, lx, ly);
    double angle = std::atan2(ay, ax);
    if (angle > pi / 2) angle -= pi;
    if (angle < -pi / 2) angle += pi;
    cairo_rotate(cr, angle);
    Label(cr, 0, -3, l.Body + " " + HourMinute(l.Time) + (l.Outlier ? " (far out)" : ""), 9, 0.5,
          1);
    cairo_restore(cr);
  }
}

void DrawFix(cairo_t* cr, const Chart& c, const PlottedFix& plot) {
  const fix::Fix& f = plot.Result;
  const double x = c.Px(f.At), y = c.Py(f.At);
  cairo_new_path(cr);
  if (f.Ellipse) {
    cairo_save(cr);
    cairo_set_source_rgb(cr, 0.75, 0.2, 0.1);
    cairo_set_line_width(cr, 1);
    cairo_translate(cr, x, y);
    // The major axis' bearing, clockwise from north; on the page y is down.
    cairo_rotate(cr, ToRad(f.Ellipse->OrientationDeg - 90));
    cairo_scale(cr, f.Ellipse->MajorNm * c.Scale, std::max(f.Ellipse->MinorNm * c.Scale, 0.5));
    cairo_arc(cr, 0, 0, 1, 0, 2 * pi);
    cairo_restore(cr);
    cairo_set_source_rgb(cr, 0.75, 0.2, 0.1);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_width(cr, 1.5);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, 6, 0, 2 * pi);
  cairo_stroke(cr);
  cairo_arc(cr, x, y, 1.6, 0, 2 * pi);
  cairo_fill(cr);
  const std::string name = plot.Lines.size() == 1 ? "LOP " : (f.Weak ? "Weak fix " : "Fix ");
  Label(cr, x + 9, y - 9, name + HourMinute(f.Time), 10, 0, 1);
}

// A bar of whole miles under the chart, in the latitude's own scale.
void DrawScale(cairo_t* cr, const Chart& c) {
  const double span = (kRight - kLeft) / c.Scale;
  double miles = 1;
  for (double m : {1.0, 2.0, 5.0, 10.0, 20.0, 50.0, 100.0})
    if (m <= span / 4) miles = m;
  const double step = miles / 5 >= 1 ? miles / 5 : miles / (miles >= 2 ? miles : 5);
  const double x0 = kLeft, y0 = kSheetHeightPt - 34;
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_width(cr, 0.8);
  const int parts = static_cast<int>(std::lround(miles / step));
  for (int i = 0; i < parts; ++i) {
    cairo_rectangle(cr, x0 + i * step * c.Scale, y0, step * c.Scale, 5);
    if (i % 2 == 0) cairo_fill_preserve(cr);
    cairo_stroke(cr);
  }
  for (int i = 0; i <= parts; ++i) {
    char text[16];
    std::snprintf(text, sizeof text, "%g", i * step);
    Text(cr, x0 + i * step * c.Scale, y0 + 8, text, 8, 0.5, 0);
  }
  Text(cr, x0 + miles * c.Scale + 8, y0 - 1, "nautical miles", 8, 0, 0);
}

}  // namespace

void DrawPlottingSheet(cairo_t* cr, const PlottedFix& plot) {
  const fix::Fix& f = plot.Result;
  Chart c;
  c.Origin = f.At;
  c.CosLat = std::cos(ToRad(f.At.LatDeg));

  // What must be on the sheet: the DR of every sight, the feet of the
  // intercepts, the fix and its ellipse; at least 8 NM around the fix.
  double minE = -8, maxE = 8, minN = -8, maxN = 8;
  auto include = [&](const fix::Position& p) {
    minE = std::min(minE, c.EastNm(p.LonDeg));
    maxE = std::max(maxE, c.EastNm(p.LonDeg));
    minN = std::min(minN, c.NorthNm(p.LatDeg));
    maxN = std::max(maxN, c.NorthNm(p.LatDeg));
  };
  const fix::Position drAtFix = fix::DeadReckon(plot.Dr, f.Time);
  include(drAtFix);
  for (const PlottedLine& l : plot.Lines) {
    include(fix::DeadReckon(plot.Dr, l.Time));
    const double zn = ToRad(l.ZnDeg);
    include(fix::PositionAt(drAtFix, {l.InterceptNm * std::cos(zn), l.InterceptNm * std::sin(zn)}));
  }
  for (const fix::Position& p : plot.GpsTrack)
    if (fix::DistanceNm(p, f.At) <= kGpsOnSheetNm) include(p);
  if (f.Ellipse) {
    // The ellipse within reason: a weak fix's may run far along its lines.
    const double r = std::min(f.Ellipse->MajorNm, 40.0);
    minE = std::min(minE, -r);
    maxE = std::max(maxE, r);
    minN = std::min(minN, -r);
    maxN = std::max(maxN, r);
  }
  const double margin = 0.12 * std::max(maxE - minE, maxN - minN);
  c.CentreX = (minE + maxE) / 2;
  c.CentreY = (minN + maxN) / 2;
  c.Scale = std::min((kRight - kLeft) / (maxE - minE + 2 * margin),
                     (kBottom - kTop) / (maxN - minN + 2 * margin));

  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  const std::string kind = plot.Lines.size() == 1 ? "Line of position" : "Fix";
  Text(cr, kLeft, 22,
       f.HasFix() ? "Plotting sheet: " + kind + " " + almanac::IsoText(f.Time) + "   " +
                        angles::LatText(f.At.LatDeg) + " " + angles::LonText(f.At.LonDeg)
                  : "Plotting sheet: lines of position at " + almanac::IsoText(f.Time) + ", no fix",
       13, 0, 0, true);
  char sub[160];
  std::snprintf(sub, sizeof sub,
                "Mercator, scaled for latitude %s. DR course %s, speed %.1f kn. Lines advanced "
                "to the fix's time.",
                angles::LatWholeMinutesText(f.At.LatDeg).c_str(),
                angles::BearingText(plot.Dr.CourseDeg).c_str(), plot.Dr.SpeedKn);
  Text(cr, kLeft, 40, sub, 9, 0, 0);

  DrawGrid(cr, c);
  cairo_save(cr);
  cairo_rectangle(cr, kLeft, kTop, kRight - kLeft, kBottom - kTop);
  cairo_clip(cr);
  DrawTrack(cr, c, plot);
  DrawLines(cr, c, plot);
  if (f.HasFix()) DrawFix(cr, c, plot);
  DrawGpsTrack(cr, plot.GpsTrack, [&c](const fix::Position& p) {
    return PagePoint{c.Px(p), c.Py(p)};
  });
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
