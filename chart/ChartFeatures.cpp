/*
 * Gathers what a chart shows of a fix into one ChartFeatures value, with the geometry worked out
 * and no file format attached. FeaturesOf drives it: the title and fix come from the result,
 * EllipseRing turns the ellipse into corners, Step lays off the two ends of each line of position,
 * and the DR plot is asked for a position at each distinct time. Offsets passed to the fix library
 * are pairs in nautical miles, north first and east second.
 */
#include "chart/ChartFeatures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "almanac/Calendar.h"
#include "angles/AngleMath.h"

namespace sextaro::chart {

namespace {

fix::Position Step(const fix::Position& from, double bearingDeg, double distanceNm) {
  const double b = angles::ToRad(bearingDeg);
  return fix::GreatCircleStep(from, {distanceNm * std::cos(b), distanceNm * std::sin(b)});
}

// Walks the ellipse in its own axes, turns each point by the orientation, then lays it off from
// the centre. With 72 corners the parameter moves 5 degrees a step. At k = 0 and an orientation of
// 90 the offset is (0, MajorNm), due east, so the orientation reads as a bearing from north.
std::vector<fix::Position> EllipseRing(const fix::Position& centre, const fix::ErrorEllipse& e) {
  const double axis = angles::ToRad(e.OrientationDeg);
  std::vector<fix::Position> ring;
  for (int k = 0; k < kEllipseCorners; ++k) {
    const double t = 2 * std::numbers::pi * k / kEllipseCorners;
    const double major = e.MajorNm * std::cos(t);
    const double minor = e.MinorNm * std::sin(t);
    ring.push_back(fix::PositionAt(centre, {major * std::cos(axis) - minor * std::sin(axis),
                                            major * std::sin(axis) + minor * std::cos(axis)}));
  }
  // Repeats the first corner exactly, giving 73 positions; the ring code elsewhere takes its last
  // edge from this repeat.
  ring.push_back(ring.front());
  return ring;
}

}  // namespace

std::string LabelTime(const almanac::Instant& t) {
  return almanac::ClockText(almanac::CalendarOf(t, almanac::TimePrecision::Minute)) + "Z";
}

ChartFeatures FeaturesOf(const fix::DrPlot& dr, const fix::Fix& result,
                         const std::vector<ChartSight>& sights) {
  ChartFeatures chart;
  chart.Time = result.Time;
  const bool oneLine = result.Outcome == fix::FixOutcome::OneLine;
  chart.Title = (oneLine ? "Line of position " : "Celestial fix ") + almanac::IsoText(result.Time);
  if (result.HasFix()) {
    chart.Fix = result.At;
    chart.FixName = (oneLine ? "LOP point " : "Fix ") + LabelTime(result.Time);
  }
  if (result.HasFix() && result.Ellipse) {
    chart.Ellipse = result.Ellipse;
    chart.EllipseRing = EllipseRing(result.At, *result.Ellipse);
  }
  std::vector<almanac::Instant> times{result.Time};
  // The index k pairs a sight with its entry in NearestToDr, so sights must be in the result's
  // order and no longer than that list.
  for (std::size_t k = 0; k < sights.size(); ++k) {
    const ChartSight& s = sights[k];
    const fix::Position& centre = result.NearestToDr[k];
    chart.Lines.push_back({s.Body + " " + LabelTime(s.Time), s.Body, s.Time, centre,
                           Step(centre, s.ZnDeg - 90, kLineHalfLengthNm),
                           Step(centre, s.ZnDeg + 90, kLineHalfLengthNm)});
    times.push_back(s.Time);
  }
  std::sort(times.begin(), times.end(), [](const almanac::Instant& a, const almanac::Instant& b) {
    return fix::HoursBetween(a, b) > 0;
  });
  for (const almanac::Instant& t : times) {
    // Times closer than a millionth of an hour (3.6 ms) share one track point. The fix's own time
    // is in the list, so the track has at least one point even without sights.
    if (!chart.DrTrack.empty() && std::fabs(fix::HoursBetween(chart.DrTrack.back().Time, t)) < 1e-6)
      continue;
    chart.DrTrack.push_back({t, dr.At(t)});
  }
  return chart;
}

}  // namespace sextaro::chart
