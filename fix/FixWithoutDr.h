// A fix from the lines alone, with no dead-reckoning position to start from:
// the least-squares fix iterated from several starts (the crossings of the
// circles of equal altitude, and the bodies' geographic positions), and every
// distinct position it settles on. Two lines cross twice; three or more
// usually admit one position, and where they admit more, all are given.
#pragma once

#include <stdexcept>
#include <vector>

#include "almanac/Time.h"
#include "fix/DeadReckoning.h"
#include "fix/LeastSquaresFix.h"
#include "fix/SightWork.h"

namespace sextaro::fix {

// A position the lines settle on.
struct FoundFix {
  Position At;  // at the fix's time
  double RmsResidualNm = 0;
  double LargestResidualNm = 0;
};

// Positions closer than this are one.
inline constexpr double kSameFixNm = 1.0;

// FixesWithoutDr
//   Given:    sights     two or more
//             track      the run between the sights and fixTime (its course,
//                        speed and time; its position is not used)
//             fixTime    the time the lines are advanced to
//   Returned: every distinct position the least-squares fix settles on from
//             the starts, best (least rms residual, to 0.01 NM) first; ties
//             in the order of the starts that found them
//   Notes:    The starts come from up to kMostStartSights of the sights, as
//             far apart in geographic position as they go: each pair's two
//             crossings of their circles of equal altitude (the circle's
//             centre, the body's geographic position, advanced along the run
//             to fixTime as a running fix advances a line), then the
//             geographic positions themselves. Each start is settled with
//             those sights, then again with all of them. A position where a
//             body would be below the horizon (Hc below kLowestAltitudeDeg) is
//             none.
std::vector<FoundFix> FixesWithoutDr(const std::vector<LineSight>& sights, const Track& track,
                                     const almanac::Instant& fixTime);

inline constexpr size_t kMostStartSights = 8;

// Whether the lines admit a found position as their fix: no residual beyond
// kDisagreeNm, the most a sextant sight misses by.
bool Admitted(const FoundFix& found);

// A log worked with no DR: the positions found, and every sight worked from
// the best one run back to the sight's time, as from a DR.
struct DrFreeWork {
  WorkedLog Working;
  Track FromFix;                // the track through the best position
  std::vector<FoundFix> Found;  // best first
};

// No start settles anywhere the lines could meet.
class NoCommonPoint : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// WorkSightsWithoutDr
//   Given:    dr         the track's time, course and speed (no position)
//   Notes:    Throws RunRefused (About::Dr) for a single sight, which gives a
//             line and no more; SightRefused and RunRefused as WorkSights;
//             NoCommonPoint when nothing is found.
DrFreeWork WorkSightsWithoutDr(const Observer& observer, const Track& dr,
                               const std::vector<SightEntry>& sights, const FixRequest& request);

}  // namespace sextaro::fix
