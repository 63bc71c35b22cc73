/*
 * Paints the sky chart in layers with cairo, taking the places of discs, leaders and labels from
 * LayOutSkyChart. DrawSkyChart whitens the page, writes the titles, then draws grid, bearings,
 * discs, names and legend, each over the ones before. Discs, Leaders and Names are read with the
 * same index as chart.Bodies, so the layout must come from the same chart.
 */
#include "render/SkyChart.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "angles/AngleMath.h"
#include "render/LabelDrawing.h"
#include "render/SkyChartLayout.h"

namespace sextaro::render {

namespace {

struct Colour {
  double R, G, B;
};
constexpr Colour kInk{0.1, 0.1, 0.15};
constexpr Colour kGrid{0.62, 0.66, 0.72};
constexpr Colour kBand{0.93, 0.95, 0.99};  // 15° to 70°, where the chosen bodies lie
constexpr Colour kStar{0.08, 0.12, 0.35};
constexpr Colour kPlanet{0.80, 0.45, 0.05};
constexpr Colour kChosen{0.82, 0.08, 0.10};

void Use(cairo_t* cr, Colour c) {
  cairo_set_source_rgb(cr, c.R, c.G, c.B);
}

void Font(cairo_t* cr, double size, bool bold) {
  UseFont(cr, {size, bold});
}

// Text with its centre at (x, y).
void Centred(cairo_t* cr, double x, double y, const std::string& text) {
  // Centres the inked box rather than the advance: the bearings are the offsets from the text's
  // origin to that box, so they are taken off as well.
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  cairo_move_to(cr, x - e.width / 2 - e.x_bearing, y - e.height / 2 - e.y_bearing);
  cairo_show_text(cr, text.c_str());
}

// Only adds to the path; the caller strokes or fills. The new sub-path keeps cairo from joining
// the circle to the current point, such as the end of text just shown.
void Circle(cairo_t* cr, double x, double y, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * std::numbers::pi);
}

void DrawGrid(cairo_t* cr, const SkyChartLayout& layout) {
  // The band the chosen bodies come from.
  Use(cr, kBand);
  Circle(cr, kSkyCentreXPt, kSkyCentreYPt, RingRadius(15));
  Circle(cr, kSkyCentreXPt, kSkyCentreYPt, RingRadius(70));
  // Both circles run the same way round, so the winding rule would fill the middle too. Even-odd
  // leaves the inner disc, above 70°, unfilled; the band lies between radii of about 52 and 196
  // points.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);

  Use(cr, kGrid);
  cairo_set_line_width(cr, 0.6);
  // The rings and spokes gather in one path, stroked once below.
  for (int alt = 15; alt < 90; alt += 15) Circle(cr, kSkyCentreXPt, kSkyCentreYPt, RingRadius(alt));
  for (int zn = 0; zn < 360; zn += 30) {
    const Point rim = ChartPointOf(0, zn);
    cairo_move_to(cr, kSkyCentreXPt, kSkyCentreYPt);
    cairo_line_to(cr, rim.X, rim.Y);
  }
  cairo_stroke(cr);
  for (const PlacedLabel& label : layout.Altitudes) DrawLabel(cr, label);

  Use(cr, kInk);
  cairo_set_line_width(cr, 1.4);
  Circle(cr, kSkyCentreXPt, kSkyCentreYPt, kHorizonRadiusPt);
  cairo_stroke(cr);
  for (const PlacedLabel& label : layout.Rim) DrawLabel(cr, label);
}

// The rings first and the discs over them, each disc edged in white, so
// that a body within another's ring still shows.
void DrawDiscs(cairo_t* cr, const SkyChart& chart, const SkyChartLayout& layout) {
  Use(cr, kChosen);
  cairo_set_line_width(cr, kChosenRingWidthPt);
  for (const ChartDisc& d : layout.Discs) {
    // A radius of 0 marks a body not chosen.
    if (d.RingRadiusPt == 0) continue;
    Circle(cr, d.At.X, d.At.Y, d.RingRadiusPt);
    cairo_stroke(cr);
  }
  for (size_t k = 0; k < chart.Bodies.size(); ++k) {
    const ChartDisc& d = layout.Discs[k];
    Circle(cr, d.At.X, d.At.Y, d.RadiusPt);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, 1);
    // The path is kept for the fill, which then covers the inner half of the white line and leaves
    // half a point of edge outside the disc.
    cairo_stroke_preserve(cr);
    Use(cr, chart.Bodies[k].Planet ? kPlanet : kStar);
    cairo_fill(cr);
  }
}

void DrawNames(cairo_t* cr, const SkyChart& chart, const SkyChartLayout& layout) {
  for (size_t k = 0; k < chart.Bodies.size(); ++k) {
    const ChartBody& body = chart.Bodies[k];
    // Chosen comes before planet: a chosen planet has its name in the chosen colour while its disc
    // keeps the planet's.
    Use(cr, body.Chosen ? kChosen : body.Planet ? kPlanet : kInk);
    DrawLeader(cr, layout.Leaders[k]);
    DrawLabel(cr, layout.Names[k]);
  }
}

// The chosen bodies' azimuths, as the navigator will swing the sextant.
void DrawBearings(cairo_t* cr, const std::vector<ChartBody>& bodies) {
  Use(cr, kChosen);
  cairo_set_line_width(cr, 0.9);
  const double dash[] = {4, 3};
  cairo_set_dash(cr, dash, 2, 0);
  for (const ChartBody& body : bodies) {
    if (!body.Chosen) continue;
    // Altitude 0 carries the line past the body to the rim, where the bearing can be read.
    const Point rim = ChartPointOf(0, body.ZnDeg);
    cairo_move_to(cr, kSkyCentreXPt, kSkyCentreYPt);
    cairo_line_to(cr, rim.X, rim.Y);
  }
  cairo_stroke(cr);
  // Dashes off again, or the rings drawn next would be dashed.
  cairo_set_dash(cr, nullptr, 0, 0);
}

void DrawLegend(cairo_t* cr) {
  const double y = kSkyChartHeightPt - 22;
  Font(cr, 8, false);
  double x = 40;
  for (double mag : {-1.0, 0.0, 1.0, 2.0}) {
    Use(cr, kStar);
    // The same DiscRadius as the chart's discs, so the samples match them: 5.8 points at magnitude
    // -1 down to 1.9 at 2.
    Circle(cr, x, y, DiscRadius(mag));
    cairo_fill(cr);
    Use(cr, kInk);
    char text[16];
    std::snprintf(text, sizeof text, "mag %.0f", mag);
    cairo_move_to(cr, x + 10, y + 3);
    cairo_show_text(cr, text);
    // x moves on by a fixed step for each entry, not by the text's measured width: the planet
    // falls at 272, the chosen ring at 330 and the band at 435. A longer caption needs a larger
    // step.
    x += 58;
  }
  Use(cr, kPlanet);
  Circle(cr, x, y, DiscRadius(0));
  cairo_fill(cr);
  Use(cr, kInk);
  cairo_move_to(cr, x + 10, y + 3);
  cairo_show_text(cr, "planet");
  x += 58;
  Use(cr, kChosen);
  cairo_set_line_width(cr, 1.6);
  Circle(cr, x, y, 6);
  cairo_stroke(cr);
  cairo_move_to(cr, x + 10, y + 3);
  cairo_show_text(cr, "chosen for the fix");
  x += 105;
  Use(cr, kBand);
  cairo_rectangle(cr, x - 5, y - 5, 10, 10);
  cairo_fill(cr);
  Use(cr, kInk);
  cairo_move_to(cr, x + 10, y + 3);
  cairo_show_text(cr, "Hc 15° to 70°");
}

}  // namespace

void DrawSkyChart(cairo_t* cr, const SkyChart& chart) {
  cairo_save(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_rectangle(cr, 0, 0, kSkyChartWidthPt, kSkyChartHeightPt);
  cairo_fill(cr);

  Use(cr, kInk);
  Font(cr, 14, true);
  Centred(cr, kSkyCentreXPt, 28, chart.Title);
  Font(cr, 10, false);
  Centred(cr, kSkyCentreXPt, 48, chart.Subtitle);

  const SkyChartLayout layout = LayOutSkyChart(chart);
  // The bearings go before the discs so that the dashed lines pass beneath the bodies.
  DrawGrid(cr, layout);
  DrawBearings(cr, chart.Bodies);
  DrawDiscs(cr, chart, layout);
  DrawNames(cr, chart, layout);
  DrawLegend(cr);
  cairo_restore(cr);
}

}  // namespace sextaro::render
