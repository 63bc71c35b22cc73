/*
 * Puts a track's points in time order and interpolates between them. PositionAt searches by
 * bisection and takes the ends as the earliest and latest points, so a track must go through
 * SortByTime first.
 */
#include "gps/GpsTrack.h"

#include <algorithm>
#include <cmath>

namespace sextaro::gps {

namespace {

// Positive when b is the later; the comparisons below all rest on this sign.
double SecondsBetween(const almanac::Instant& a, const almanac::Instant& b) {
  return fix::HoursBetween(a, b) * 3600;
}

}  // namespace

void SortByTime(std::vector<GpsPoint>& points) {
  // Stable, so points of equal time keep the log's order and the first of them is the one kept.
  std::stable_sort(points.begin(), points.end(), [](const GpsPoint& a, const GpsPoint& b) {
    return SecondsBetween(a.Time, b.Time) > 0;
  });
  // A receiver sends several sentences for one fix (RMC, GGA, GLL).
  points.erase(std::unique(points.begin(), points.end(),
                           [](const GpsPoint& a, const GpsPoint& b) {
                             return std::fabs(SecondsBetween(a.Time, b.Time)) < 0.5;
                           }),
               points.end());
}

std::optional<fix::Position> PositionAt(const std::vector<GpsPoint>& track,
                                        const almanac::Instant& when) {
  if (track.empty()) return std::nullopt;
  const double beforeFirst = SecondsBetween(when, track.front().Time);
  if (beforeFirst >= 0)
    return beforeFirst <= kTrackEdgeSeconds ? std::optional(track.front().At) : std::nullopt;
  const double afterLast = SecondsBetween(track.back().Time, when);
  if (afterLast >= 0)
    return afterLast <= kTrackEdgeSeconds ? std::optional(track.back().At) : std::nullopt;
  // The first point later than `when`; the one before it is earlier.
  const auto later = std::upper_bound(
      track.begin(), track.end(), when,
      [](const almanac::Instant& t, const GpsPoint& p) { return SecondsBetween(t, p.Time) > 0; });
  // Both neighbours exist: the returns above leave only a time after the first point and before
  // the last.
  const GpsPoint& a = *(later - 1);
  const GpsPoint& b = *later;
  const double gap = SecondsBetween(a.Time, b.Time);
  if (gap > kLongestGapSeconds) return std::nullopt;
  // With points at 0 s and 10 s, a time of 4 s gives 0.4 of the run.
  const double share = gap > 0 ? SecondsBetween(a.Time, when) / gap : 0;
  const fix::Offset run = fix::OffsetFrom(a.At, b.At);
  return fix::PositionAt(a.At, {run.NorthNm * share, run.EastNm * share});
}

}  // namespace sextaro::gps
