#include "render/SkyChartLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "angles/AngleMath.h"
#include "angles/AngleWriter.h"

namespace sextaro::render {
namespace {

constexpr TextFont kAltitudeFont{7, false};
constexpr TextFont kCardinalFont{14, true};
constexpr TextFont kBearingFont{8, false};
constexpr TextFont kNameFont{8, false};
constexpr TextFont kChosenNameFont{9, true};

constexpr TextFont kPresetFont{7.5, false};

// Labels keep clear of the title above the chart and the legend below it.
constexpr double kLabelsTopPt = 60;
constexpr double kLabelsBottomPt = kSkyChartHeightPt - 34;

// The gaps from a disc at which its name is tried, points.
const std::vector<double> kDiscGapsPt = {1.5, 5, 10, 17, 26, 38};

// The radius of what is drawn of a body: its disc, or the ring round it.
double DrawnRadius(const ChartDisc& d) {
  return d.RingRadiusPt > 0 ? d.RingRadiusPt + kChosenRingWidthPt / 2 : d.RadiusPt;
}

// A disc with its ring, as a shape to keep labels off, with half a point
// to spare.
Outline DiscOutline(const ChartDisc& d) {
  return CircleOutline(d.At, DrawnRadius(d) + 0.5);
}

// "Hc 39°24.0'  Zn 251.6°", as the sextant and the compass are preset.
std::string PresetText(const ChartBody& body) {
  return "Hc " + angles::DegMinText(body.HcDeg) + "  Zn " + angles::BearingText(body.ZnDeg);
}

// N, E, S and W and the bearings between, each where it stands off the rim.
void PlaceRimLabels(LabelPlacer& placer, SkyChartLayout& layout) {
  const char* cardinal[] = {"N", "E", "S", "W"};
  for (int zn = 0; zn < 360; zn += 30) {
    const double r = kHorizonRadiusPt + 14;
    const Point p{kSkyCentreXPt + r * std::sin(angles::ToRad<double>(zn)),
                  kSkyCentreYPt - r * std::cos(angles::ToRad<double>(zn))};
    const bool major = zn % 90 == 0;
    char degrees[8];
    std::snprintf(degrees, sizeof degrees, "%03d", zn);
    layout.Rim.push_back(placer.Place(
        BlockOf({{major ? cardinal[zn / 90] : degrees, major ? kCardinalFont : kBearingFont}}, 0),
        {{p, 0.5, 0.5, 0}}));
  }
}

// Each ring's altitude on the ring, between two bearings: the first of Zn
// 15°, 345°, 45°, 315° ... that no disc covers.
void PlaceAltitudeLabels(LabelPlacer& placer, SkyChartLayout& layout) {
  for (int alt = 15; alt < 90; alt += 15) {
    std::vector<Placement> places;
    for (int k = 0; k < 12; ++k) {
      const double zn = 15 + 30 * ((k % 2 == 0) ? k / 2 : -(k + 1) / 2);
      places.push_back({ChartPointOf(alt, zn), 0.5, 0.5, 0});
    }
    layout.Altitudes.push_back(
        placer.Place(BlockOf({{std::to_string(alt) + "°", kAltitudeFont}}, 0.5), places));
  }
}

// The chosen bodies' names first (with their Hc and Zn beneath), then the
// others', brightest first.
void PlaceNames(LabelPlacer& placer, const SkyChart& chart, SkyChartLayout& layout) {
  std::vector<size_t> order;
  for (size_t k = 0; k < chart.Bodies.size(); ++k) order.push_back(k);
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    const ChartBody& x = chart.Bodies[a];
    const ChartBody& y = chart.Bodies[b];
    return x.Chosen != y.Chosen ? x.Chosen : x.Mag < y.Mag;
  });
  layout.Names.resize(chart.Bodies.size());
  layout.Leaders.resize(chart.Bodies.size());
  std::vector<RoundMark> marks;
  for (const ChartDisc& d : layout.Discs) marks.push_back({d.At, DrawnRadius(d)});
  for (size_t k : order) {
    const ChartBody& body = chart.Bodies[k];
    std::vector<TextLine> lines = {{body.Name, body.Chosen ? kChosenNameFont : kNameFont}};
    if (body.Chosen) lines.push_back({PresetText(body), kPresetFont});
    const ChartDisc& disc = layout.Discs[k];
    const LabelBlock block = BlockOf(std::move(lines), 0.5);
    placer.Place(block, NearestOwnFirst(AroundMark(disc.At, DrawnRadius(disc) + 1, kDiscGapsPt),
                                        block, marks, k));
    layout.Names[k] = placer.Labels().back();
    layout.Leaders[k] = placer.Leaders().back();
  }
}

}  // namespace

double RingRadius(double hcDeg) {
  return kHorizonRadiusPt * (90 - hcDeg) / 90;
}

Point ChartPointOf(double hcDeg, double znDeg) {
  const double r = RingRadius(std::clamp(hcDeg, 0.0, 90.0));
  return {kSkyCentreXPt + r * std::sin(angles::ToRad(znDeg)),
          kSkyCentreYPt - r * std::cos(angles::ToRad(znDeg))};
}

double DiscRadius(double mag) {
  return std::clamp(4.5 - 1.3 * mag, 1.5, 8.0);
}

SkyChartLayout LayOutSkyChart(const SkyChart& chart) {
  SkyChartLayout layout;
  for (const ChartBody& body : chart.Bodies) {
    const double r = DiscRadius(body.Mag);
    layout.Discs.push_back(
        {ChartPointOf(body.HcDeg, body.ZnDeg), r, body.Chosen ? r + kChosenRingGapPt : 0});
    layout.Drawn.push_back(DiscOutline(layout.Discs.back()));
  }
  for (const ChartBody& body : chart.Bodies) {
    if (body.Chosen)
      layout.Drawn.push_back(
          SegmentOutline({kSkyCentreXPt, kSkyCentreYPt}, ChartPointOf(0, body.ZnDeg)));
  }
  for (Outline& segment :
       EllipseCurve({kSkyCentreXPt, kSkyCentreYPt}, kHorizonRadiusPt, kHorizonRadiusPt, 0))
    layout.Drawn.push_back(std::move(segment));
  LabelPlacer placer(0, kLabelsTopPt, kSkyChartWidthPt, kLabelsBottomPt);
  for (const Outline& o : layout.Drawn) placer.AddObstacle(o);
  PlaceRimLabels(placer, layout);
  PlaceAltitudeLabels(placer, layout);
  PlaceNames(placer, chart, layout);
  return layout;
}

}  // namespace sextaro::render
