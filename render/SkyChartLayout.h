// Where everything on the sky chart goes, apart from the drawing
// (SkyChart.cpp) so that tests check it without cairo: the chart's polar
// projection, each body's disc, and the box of every label (the altitudes of
// the rings, the points of the compass round the rim, the bodies' names and,
// beside each chosen body, its Hc and Zn to preset the sextant).
#pragma once

#include <vector>

#include "render/LabelPlacer.h"
#include "render/SkyChart.h"

namespace sextaro::render {

inline constexpr double kSkyCentreXPt = kSkyChartWidthPt / 2;
inline constexpr double kSkyCentreYPt = 330;
inline constexpr double kHorizonRadiusPt = 235;

// Where a body at that altitude and azimuth is drawn, in points of the page:
// the zenith at the centre, the horizon on the rim, altitude linear inward,
// north up and east to the right.
Point ChartPointOf(double hcDeg, double znDeg);

// The radius from the centre of an altitude's ring, points.
double RingRadius(double hcDeg);

// The disc's radius in points for a magnitude: brighter is larger.
double DiscRadius(double mag);

// The ring drawn round a chosen body's disc, and its line's width.
inline constexpr double kChosenRingGapPt = 3.5;
inline constexpr double kChosenRingWidthPt = 1.6;

struct ChartDisc {
  Point At;
  double RadiusPt = 0;
  double RingRadiusPt = 0;  // 0 for a body not chosen
};

struct SkyChartLayout {
  std::vector<ChartDisc> Discs;        // one per body, in the chart's order
  std::vector<PlacedLabel> Altitudes;  // "15°" to "75°" on their rings
  std::vector<PlacedLabel> Rim;        // N, E, S, W and the bearings between
  std::vector<PlacedLabel> Names;      // one per body, in the chart's order
  std::vector<Outline> Leaders;        // of each name, empty when it sits by its disc
  // The discs and rings, the chosen bodies' bearings and the horizon.
  std::vector<Outline> Drawn;
};

SkyChartLayout LayOutSkyChart(const SkyChart& chart);

}  // namespace sextaro::render
