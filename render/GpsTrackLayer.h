// The GPS track over the plotting sheet: a dashed magenta line through the
// GPS's positions and a square at the last (the GPS at the fix's time), as a
// plotter marks its own position. Its label is placed with the sheet's others.
#pragma once

// cairo.h names its context so; the drawing itself includes cairo.h.
typedef struct _cairo cairo_t;  // NOLINT(readability-identifier-naming): cairo's name

#include <functional>
#include <vector>

#include "fix/DeadReckoning.h"

namespace sextaro::render {

struct PagePoint {
  double X = 0;
  double Y = 0;
};

// The GPS's colour, for the track and its label.
void UseGpsColour(cairo_t* cr);

// Nothing is drawn for an empty track.
void DrawGpsTrack(cairo_t* cr, const std::vector<fix::Position>& track,
                  const std::function<PagePoint(const fix::Position&)>& onPage);

}  // namespace sextaro::render
