// A loop over indices shared out among a few threads, for the per-sight work
// of long logs (the almanac of each sight, each line worked from a trial
// fix), which is independent from sight to sight.
#pragma once

#include <cstddef>
#include <functional>

namespace sextaro::fix {

// ParallelFor
//   Given:    count  the indices 0 to count - 1
//             work   called with [begin, end) stretches that together cover
//                    them once, from up to four threads at a time
//   Notes:    Short loops run on the calling thread. An exception thrown by
//             the work is thrown again here, after every thread is done: the
//             one of the lowest stretch, so that the first index to fail is
//             the one reported, as a plain loop would.
void ParallelFor(size_t count, const std::function<void(size_t begin, size_t end)>& work);

}  // namespace sextaro::fix
