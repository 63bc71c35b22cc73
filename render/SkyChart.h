// The sky at one moment as a navigator plans a round of sights: a polar chart
// with the horizon as its rim and the zenith at its centre (altitude rings
// every 15°), azimuth clockwise as on a compass with north at the top, each
// body a disc sized by its magnitude and labelled, the bodies chosen for the
// fix ringed, joined to the centre along their azimuths and labelled with
// their Hc and Zn. Where each thing goes is SkyChartLayout.h's.
#pragma once

// cairo.h names its context so; the drawing itself includes cairo.h.
typedef struct _cairo cairo_t;  // NOLINT(readability-identifier-naming): cairo's name

#include <string>
#include <vector>

namespace sextaro::render {

struct ChartBody {
  std::string Name;
  double HcDeg = 0;
  double ZnDeg = 0;
  double Mag = 0;
  bool Planet = false;
  bool Chosen = false;
};

struct SkyChart {
  std::string Title;     // "Evening twilight 2026-12-30 21:37 UT"
  std::string Subtitle;  // the DR and the zone time
  std::vector<ChartBody> Bodies;
};

inline constexpr double kSkyChartWidthPt = 540;
inline constexpr double kSkyChartHeightPt = 620;

// Draws the chart on its white ground over kSkyChartWidthPt by
// kSkyChartHeightPt from the origin (translate first to place it beside
// another).
void DrawSkyChart(cairo_t* cr, const SkyChart& chart);

}  // namespace sextaro::render
