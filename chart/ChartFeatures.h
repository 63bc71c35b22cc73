// What a fix puts on a chart plotter: the fix as a waypoint with its time,
// its error ellipse as a polygon, each line of position as a short segment
// centred on its point nearest the DR and labelled with its body and time,
// and the DR track. Positions only; the writers beside this give them a
// file format.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "almanac/Time.h"
#include "fix/DeadReckoning.h"
#include "fix/DrPlot.h"
#include "fix/LeastSquaresFix.h"

namespace sextaro::chart {

// Each line of position is drawn this far either side of its centre.
inline constexpr double kLineHalfLengthNm = 5;
// The ellipse's polygon has this many corners.
inline constexpr int kEllipseCorners = 72;

// One sight as the chart needs it.
struct ChartSight {
  std::string Body;
  almanac::Instant Time;
  double ZnDeg = 0;  // the body's azimuth from the DR at the sight's time
};

struct ChartLine {
  std::string Label;  // "Capella 22:05Z"
  std::string Body;
  almanac::Instant Time;
  fix::Position Centre;  // nearest the DR, advanced to the fix's time
  fix::Position From;    // kLineHalfLengthNm either side, square to Zn
  fix::Position To;
};

struct ChartTrackPoint {
  almanac::Instant Time;
  fix::Position At;
};

struct ChartFeatures {
  std::string Title;  // "Celestial fix 2026-12-30T22:07:40Z"
  almanac::Instant Time;
  // The fix, or a single line's point nearest the DR; none without a fix.
  std::optional<fix::Position> Fix;
  std::string FixName;
  std::optional<fix::ErrorEllipse> Ellipse;
  std::vector<fix::Position> EllipseRing;  // closed: the first corner again at the end
  std::vector<ChartLine> Lines;
  std::vector<ChartTrackPoint> DrTrack;  // from the first sight to the fix, in time order
};

// FeaturesOf
//   Given:    dr       the DR plot of the log (its legs and the sights' own DRs)
//             result   the fix of its sights
//             sights   one per line of the fix (a run of shots is one), in the
//                      order of result's per-line values
//   Notes:    The ellipse's polygon is the one-sigma ellipse of the fix, its
//             corners laid off on the local flat chart (PositionAt); each
//             segment's ends are great-circle steps from its centre.
ChartFeatures FeaturesOf(const fix::DrPlot& dr, const fix::Fix& result,
                         const std::vector<ChartSight>& sights);

// "22:05Z", the time of day a label carries.
std::string LabelTime(const almanac::Instant& t);

}  // namespace sextaro::chart
