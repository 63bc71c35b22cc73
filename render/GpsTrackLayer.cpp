/*
 * Strokes the track as one dashed path through the points onPage gives, then a square centred on
 * the last one, between a save and a restore that keep the caller's colour, width and dash.
 */
#include "render/GpsTrackLayer.h"

#include <cairo.h>

namespace sextaro::render {

void UseGpsColour(cairo_t* cr) {
  cairo_set_source_rgb(cr, 0.75, 0, 0.6);
}

void DrawGpsTrack(cairo_t* cr, const std::vector<fix::Position>& track,
                  const std::function<PagePoint(const fix::Position&)>& onPage) {
  if (track.empty()) return;
  cairo_save(cr);
  UseGpsColour(cr);
  cairo_set_line_width(cr, 1.4);
  const double dash[] = {6, 3};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_new_path(cr);
  for (const fix::Position& p : track) {
    const PagePoint at = onPage(p);
    cairo_line_to(cr, at.X, at.Y);
  }
  cairo_stroke(cr);
  // Dashes off, so that the square is solid.
  cairo_set_dash(cr, nullptr, 0, 0);
  const PagePoint last = onPage(track.back());
  cairo_new_path(cr);
  cairo_rectangle(cr, last.X - 4, last.Y - 4, 8, 8);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace sextaro::render
