/*
 * Draws a white picture of panels, one per run, each showing the run's shots and curves over a
 * labelled grid. DrawRunPlots sizes the ground with RunPictureSize, then moves cairo's origin to
 * each panel's corner, so DrawPanel works in panel coordinates from (0, 0). DrawPanel asks AxesOf
 * for the ranges once and puts grid, curves and shots through the same X and Y, which keeps them
 * aligned. Colour, font and line width stay set in the context from one step to the next, so their
 * order matters.
 */
#include "render/RunPlots.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "angles/AngleWriter.h"

namespace sextaro::render {

namespace {

constexpr const char* kFontFamily = "DejaVu Sans";

struct Colour {
  double R, G, B;
};
constexpr Colour kInk{0.1, 0.1, 0.15};
constexpr Colour kGrid{0.78, 0.80, 0.84};
constexpr Colour kFitted{0.08, 0.12, 0.55};
constexpr Colour kComputed{0.80, 0.45, 0.05};
constexpr Colour kBlunder{0.82, 0.08, 0.10};

void Use(cairo_t* cr, Colour c) {
  cairo_set_source_rgb(cr, c.R, c.G, c.B);
}

void Font(cairo_t* cr, double size, bool bold) {
  cairo_select_font_face(cr, kFontFamily, CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
}

void TextAt(cairo_t* cr, double x, double y, const std::string& text, double alignRight) {
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  cairo_move_to(cr, x - alignRight * e.x_advance, y);
  cairo_show_text(cr, text.c_str());
}

// A step of 1, 2 or 5 times a power of ten giving some four to eight ticks.
double TickStep(double span) {
  // The span must be above zero for the logarithm; the margins in AxesOf see to that. A span of 8
  // gives raw 1.6 and power 1, so the step is 2.
  const double raw = span / 5;
  const double power = std::pow(10, std::floor(std::log10(raw)));
  for (double m : {1.0, 2.0, 5.0})
    if (m * power >= raw) return m * power;
  // Reached when raw is above 5 times the power: a span of 40 gives raw 8 and a step of 10.
  return 10 * power;
}

void DrawCurve(cairo_t* cr, const RunPanelAxes& a, const std::vector<RunPoint>& points,
               Colour colour, bool dashed) {
  if (points.empty()) return;
  Use(cr, colour);
  cairo_set_line_width(cr, 1.3);
  const double dash[] = {4, 3};
  // A count of zero dashes means a solid line.
  cairo_set_dash(cr, dash, dashed ? 2 : 0, 0);
  cairo_move_to(cr, a.X(points.front().Minutes), a.Y(points.front().Arcmin));
  for (const RunPoint& p : points) cairo_line_to(cr, a.X(p.Minutes), a.Y(p.Arcmin));
  cairo_stroke(cr);
  // Back to solid, or the rings of rejected shots would be dashed too.
  cairo_set_dash(cr, dash, 0, 0);
}

void DrawPanel(cairo_t* cr, const PlottedRun& run) {
  const RunPanelAxes a = AxesOf(run);
  Use(cr, kInk);
  Font(cr, 9, true);
  TextAt(cr, 10, 16, run.Title, 0);

  // The grid: minutes across, the altitude in degrees and minutes up.
  Font(cr, 7, false);
  cairo_set_line_width(cr, 0.5);
  const double tStep = TickStep(a.MaxMinutes - a.MinMinutes);
  // Starts at the first multiple of the step inside the range: from -3.3 with a step of 2, at -2.
  for (double t = std::ceil(a.MinMinutes / tStep) * tStep; t <= a.MaxMinutes; t += tStep) {
    Use(cr, kGrid);
    cairo_move_to(cr, a.X(t), a.Top);
    cairo_line_to(cr, a.X(t), a.Bottom);
    cairo_stroke(cr);
    Use(cr, kInk);
    char label[16];
    // Repeated adding can leave a tiny remainder at the middle time, and %+g would give zero a
    // sign, so it is written out.
    std::snprintf(label, sizeof label, std::fabs(t) < 1e-9 ? "0" : "%+g", t);
    TextAt(cr, a.X(t) + 3, a.Bottom + 10, label, 0.5);
  }
  // Ticks at round altitudes: the reference altitude is not one.
  const double hStep = TickStep(a.MaxArcmin - a.MinArcmin);
  const double referenceArcmin = run.ReferenceAltDeg * 60;
  // Ticks run in whole arc-minutes of altitude and h takes them back to the run's scale. With the
  // reference at 2363.3', a minimum of -3 and a step of 2, the first tick is 2362', drawn at h =
  // -1.3.
  for (double tick = std::ceil((referenceArcmin + a.MinArcmin) / hStep) * hStep;
       tick <= referenceArcmin + a.MaxArcmin; tick += hStep) {
    const double h = tick - referenceArcmin;
    Use(cr, kGrid);
    cairo_move_to(cr, a.Left, a.Y(h));
    cairo_line_to(cr, a.Right, a.Y(h));
    cairo_stroke(cr);
    Use(cr, kInk);
    TextAt(cr, a.Left - 3, a.Y(h) + 2.5, angles::DegMinText(tick / 60), 1);
  }
  TextAt(cr, a.Right, a.Bottom + 20, "minutes from the middle time", 1);
  Use(cr, kInk);
  cairo_set_line_width(cr, 0.8);
  cairo_rectangle(cr, a.Left, a.Top, a.Right - a.Left, a.Bottom - a.Top);
  cairo_stroke(cr);

  DrawCurve(cr, a, run.Computed, kComputed, true);
  DrawCurve(cr, a, run.Fitted, kFitted, false);
  for (size_t k = 0; k < run.Shots.size(); ++k) {
    // A shot beyond the end of Rejected counts as kept.
    const bool rejected = k < run.Rejected.size() && run.Rejected[k];
    Use(cr, rejected ? kBlunder : kInk);
    cairo_new_sub_path(cr);
    cairo_arc(cr, a.X(run.Shots[k].Minutes), a.Y(run.Shots[k].Arcmin), 2.6, 0,
              2 * std::numbers::pi);
    if (rejected) {
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
    } else {
      cairo_fill(cr);
    }
  }
  // The key.
  Font(cr, 7, false);
  Use(cr, kFitted);
  TextAt(cr, a.Right, 16, "fitted line", 1);
  Use(cr, kComputed);
  TextAt(cr, a.Right, 25, "computed at the DR", 1);
  Use(cr, kBlunder);
  TextAt(cr, a.Left, 28, "o blunder, left out", 0);
}

}  // namespace

// No runs still give one panel's size. Rows round up: five runs make three rows of two, 600 by 660
// points.
RunPicture RunPictureSize(size_t runs) {
  const size_t shown = std::max<size_t>(runs, 1);
  const size_t perRow = std::min<size_t>(shown, kRunPanelsPerRow);
  const size_t rows = (shown + kRunPanelsPerRow - 1) / kRunPanelsPerRow;
  return {kRunPanelWidthPt * static_cast<double>(perRow),
          kRunPanelHeightPt * static_cast<double>(rows)};
}

double RunPanelAxes::X(double minutes) const {
  return Left + (minutes - MinMinutes) / (MaxMinutes - MinMinutes) * (Right - Left);
}

// Cairo's y grows downward, so the lowest altitude maps to Bottom. Both mappings divide by the
// range, which must not be zero.
double RunPanelAxes::Y(double arcmin) const {
  return Bottom - (arcmin - MinArcmin) / (MaxArcmin - MinArcmin) * (Bottom - Top);
}

RunPanelAxes AxesOf(const PlottedRun& run) {
  RunPanelAxes a{62, 34, kRunPanelWidthPt - 14, kRunPanelHeightPt - 34, 0, 0, 0, 0};
  bool first = true;
  for (const std::vector<RunPoint>* points : {&run.Shots, &run.Fitted, &run.Computed})
    for (const RunPoint& p : *points) {
      // The ranges start from the first point found, not from zero, which might lie outside the
      // data. With no points they stay at zero and the margins below open them.
      if (first) {
        a.MinMinutes = a.MaxMinutes = p.Minutes;
        a.MinArcmin = a.MaxArcmin = p.Arcmin;
        first = false;
      }
      a.MinMinutes = std::min(a.MinMinutes, p.Minutes);
      a.MaxMinutes = std::max(a.MaxMinutes, p.Minutes);
      a.MinArcmin = std::min(a.MinArcmin, p.Arcmin);
      a.MaxArcmin = std::max(a.MaxArcmin, p.Arcmin);
    }
  const double tMargin = std::max(0.5, 0.06 * (a.MaxMinutes - a.MinMinutes));
  a.MinMinutes -= tMargin;
  a.MaxMinutes += tMargin;
  const double middle = (a.MinArcmin + a.MaxArcmin) / 2;
  // 0.56 of the range is half of it plus 6% at each end: a spread of 10' shows 11.2', while one of
  // 1' is held to the 2' minimum.
  const double half = std::max(1.0, 0.56 * (a.MaxArcmin - a.MinArcmin));
  a.MinArcmin = middle - half;
  a.MaxArcmin = middle + half;
  return a;
}

void DrawRunPlots(cairo_t* cr, const std::vector<PlottedRun>& runs) {
  const RunPicture size = RunPictureSize(runs.size());
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_rectangle(cr, 0, 0, size.WidthPt, size.HeightPt);
  cairo_fill(cr);
  for (size_t k = 0; k < runs.size(); ++k) {
    // Saving and restoring undoes each panel's shift, so the shifts don't add up. Panels fill row
    // by row: the fourth, k = 3, starts at (300, 220).
    cairo_save(cr);
    cairo_translate(cr, kRunPanelWidthPt * static_cast<double>(k % kRunPanelsPerRow),
                    kRunPanelHeightPt * static_cast<double>(k / kRunPanelsPerRow));
    DrawPanel(cr, runs[k]);
    cairo_restore(cr);
  }
}

}  // namespace sextaro::render
