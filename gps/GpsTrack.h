// GPS positions with their times, as a receiver reports them, and the
// position at an instant between two of them.
#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "almanac/Time.h"
#include "fix/DeadReckoning.h"

namespace sextaro::gps {

// Anything the GPS cannot give: a log that is no log, a gpsd that is not
// there or sends nothing, a time the track does not cover. what() is one
// line in plain words.
class GpsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct GpsPoint {
  almanac::Instant Time;  // UTC as the receiver gives it, taken as UT1 (within 0.9 s)
  fix::Position At;
};

// A recorded track in time order, and what its reader had to leave out.
struct GpsTrack {
  std::vector<GpsPoint> Points;
  std::size_t BadRecords = 0;   // malformed or failing their checksum
  std::size_t VoidRecords = 0;  // well formed, but the receiver had no fix
  std::string FirstProblem;     // the first bad record's fault, "line 12: ..."
};

// A track's points sorted by time, one kept of those at the same second.
void SortByTime(std::vector<GpsPoint>& points);

// The track may be read this far beyond its first and last points: a
// receiver reports once a second or so, and a sight's time is to the second.
inline constexpr double kTrackEdgeSeconds = 60;
// Between two points further apart than this the receiver lost its fix: no
// position is made up across the gap.
inline constexpr double kLongestGapSeconds = 600;

// PositionAt
//   Given:    track   at least one point, sorted by time
//             when    the instant wanted
//   Returned: the position at `when`, interpolated on the local flat chart
//             between the points either side (DeadReckoning.h's OffsetFrom:
//             good to metres over the miles a boat covers between fixes);
//             the end point within kTrackEdgeSeconds of either end; none
//             beyond, or inside a gap wider than kLongestGapSeconds.
std::optional<fix::Position> PositionAt(const std::vector<GpsPoint>& track,
                                        const almanac::Instant& when);

}  // namespace sextaro::gps
