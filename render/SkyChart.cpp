#include "render/SkyChart.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "angles/AngleMath.h"

namespace sextaro::render {

namespace {

constexpr const char* kFontFamily = "DejaVu Sans";
constexpr double kCentreX = kSkyChartWidthPt / 2;
constexpr double kCentreY = 330;
constexpr double kHorizonRadius = 235;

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

double RadiusOf(double hcDeg) {
  return kHorizonRadius * (90 - hcDeg) / 90;
}

void Font(cairo_t* cr, double size, bool bold) {
  cairo_select_font_face(cr, kFontFamily, CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
}

// Text with its centre at (x, y).
void Centred(cairo_t* cr, double x, double y, const std::string& text) {
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  cairo_move_to(cr, x - e.width / 2 - e.x_bearing, y - e.height / 2 - e.y_bearing);
  cairo_show_text(cr, text.c_str());
}

void Circle(cairo_t* cr, double x, double y, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * std::numbers::pi);
}

void DrawGrid(cairo_t* cr) {
  // The band the chosen bodies come from.
  Use(cr, kBand);
  Circle(cr, kCentreX, kCentreY, RadiusOf(15));
  Circle(cr, kCentreX, kCentreY, RadiusOf(70));
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);

  Use(cr, kGrid);
  cairo_set_line_width(cr, 0.6);
  for (int alt = 15; alt < 90; alt += 15) Circle(cr, kCentreX, kCentreY, RadiusOf(alt));
  for (int zn = 0; zn < 360; zn += 30) {
    const ChartPoint rim = ChartPointOf(0, zn);
    cairo_move_to(cr, kCentreX, kCentreY);
    cairo_line_to(cr, rim.X, rim.Y);
  }
  cairo_stroke(cr);

  Font(cr, 7, false);
  for (int alt = 15; alt < 90; alt += 15) {
    const ChartPoint p = ChartPointOf(alt, 15);
    Centred(cr, p.X, p.Y, std::to_string(alt) + "°");
  }

  Use(cr, kInk);
  cairo_set_line_width(cr, 1.4);
  Circle(cr, kCentreX, kCentreY, kHorizonRadius);
  cairo_stroke(cr);

  const char* cardinal[] = {"N", "E", "S", "W"};
  for (int zn = 0; zn < 360; zn += 30) {
    const double r = kHorizonRadius + 14;
    const double x = kCentreX + r * std::sin(angles::ToRad<double>(zn));
    const double y = kCentreY - r * std::cos(angles::ToRad<double>(zn));
    const bool major = zn % 90 == 0;
    Font(cr, major ? 14 : 8, major);
    char degrees[8];
    std::snprintf(degrees, sizeof degrees, "%03d", zn);
    Centred(cr, x, y, major ? cardinal[zn / 90] : degrees);
  }
}

void DrawDisc(cairo_t* cr, const ChartBody& body) {
  const ChartPoint p = ChartPointOf(body.HcDeg, body.ZnDeg);
  const double r = DiscRadius(body.Mag);
  Use(cr, body.Planet ? kPlanet : kStar);
  Circle(cr, p.X, p.Y, r);
  cairo_fill(cr);
  if (body.Chosen) {
    Use(cr, kChosen);
    cairo_set_line_width(cr, 1.6);
    Circle(cr, p.X, p.Y, r + 3.5);
    cairo_stroke(cr);
  }
}

struct Box {
  double X0, Y0, X1, Y1;
  bool Overlaps(const Box& o) const { return X0 < o.X1 && o.X0 < X1 && Y0 < o.Y1 && o.Y0 < Y1; }
};

// The body's disc (with its ring) as a box.
Box DiscBox(const ChartBody& body) {
  const ChartPoint p = ChartPointOf(body.HcDeg, body.ZnDeg);
  const double r = DiscRadius(body.Mag) + (body.Chosen ? 5 : 1);
  return {p.X - r, p.Y - r, p.X + r, p.Y + r};
}

// Labels go beside their disc, right, left, above, below or aslant, wherever they
// cover no other label and no disc (or the fewest); the more important are
// placed first.
void DrawLabels(cairo_t* cr, const std::vector<ChartBody>& bodies) {
  std::vector<const ChartBody*> order;
  for (const ChartBody& b : bodies) order.push_back(&b);
  std::stable_sort(order.begin(), order.end(), [](const ChartBody* a, const ChartBody* b) {
    return a->Chosen != b->Chosen ? a->Chosen : a->Mag < b->Mag;
  });
  std::vector<Box> taken;
  for (const ChartBody& b : bodies) taken.push_back(DiscBox(b));
  for (const ChartBody* body : order) {
    Font(cr, body->Chosen ? 9 : 8, body->Chosen);
    cairo_text_extents_t e;
    cairo_text_extents(cr, body->Name.c_str(), &e);
    const ChartPoint p = ChartPointOf(body->HcDeg, body->ZnDeg);
    const double gap = DiscRadius(body->Mag) + (body->Chosen ? 6 : 3);
    const double w = e.x_advance;
    const double h = e.height;
    // Top-left corners of the candidate boxes.
    const double d = gap * 0.7;
    const ChartPoint corners[] = {{p.X + gap, p.Y - h / 2},     {p.X - gap - w, p.Y - h / 2},
                                  {p.X - w / 2, p.Y - gap - h}, {p.X - w / 2, p.Y + gap},
                                  {p.X + d, p.Y + d},           {p.X - d - w, p.Y + d},
                                  {p.X + d, p.Y - d - h},       {p.X - d - w, p.Y - d - h}};
    const Box* own = &taken[static_cast<size_t>(body - bodies.data())];
    Box chosen{};
    int fewest = -1;
    for (const ChartPoint& c : corners) {
      const Box box{c.X, c.Y, c.X + w, c.Y + h};
      int covered = 0;
      for (const Box& t : taken) covered += &t != own && box.Overlaps(t);
      if (fewest < 0 || covered < fewest) {
        fewest = covered;
        chosen = box;
      }
    }
    taken.push_back(chosen);
    Use(cr, body->Chosen ? kChosen : body->Planet ? kPlanet : kInk);
    cairo_move_to(cr, chosen.X0, chosen.Y0 - e.y_bearing);
    cairo_show_text(cr, body->Name.c_str());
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
    const ChartPoint rim = ChartPointOf(0, body.ZnDeg);
    cairo_move_to(cr, kCentreX, kCentreY);
    cairo_line_to(cr, rim.X, rim.Y);
  }
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
}

void DrawLegend(cairo_t* cr) {
  const double y = kSkyChartHeightPt - 22;
  Font(cr, 8, false);
  double x = 40;
  for (double mag : {-1.0, 0.0, 1.0, 2.0}) {
    Use(cr, kStar);
    Circle(cr, x, y, DiscRadius(mag));
    cairo_fill(cr);
    Use(cr, kInk);
    char text[16];
    std::snprintf(text, sizeof text, "mag %.0f", mag);
    cairo_move_to(cr, x + 10, y + 3);
    cairo_show_text(cr, text);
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

ChartPoint ChartPointOf(double hcDeg, double znDeg) {
  const double r = RadiusOf(std::clamp(hcDeg, 0.0, 90.0));
  return {kCentreX + r * std::sin(angles::ToRad(znDeg)),
          kCentreY - r * std::cos(angles::ToRad(znDeg))};
}

double DiscRadius(double mag) {
  return std::clamp(4.5 - 1.3 * mag, 1.5, 8.0);
}

void DrawSkyChart(cairo_t* cr, const SkyChart& chart) {
  cairo_save(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_rectangle(cr, 0, 0, kSkyChartWidthPt, kSkyChartHeightPt);
  cairo_fill(cr);

  Use(cr, kInk);
  Font(cr, 14, true);
  Centred(cr, kCentreX, 28, chart.Title);
  Font(cr, 10, false);
  Centred(cr, kCentreX, 48, chart.Subtitle);

  DrawGrid(cr);
  DrawBearings(cr, chart.Bodies);
  for (const ChartBody& body : chart.Bodies) DrawDisc(cr, body);
  DrawLabels(cr, chart.Bodies);
  DrawLegend(cr);
  cairo_restore(cr);
}

}  // namespace sextaro::render
