// The time from the Moon for a sight log: each [[lunar]] worked to its watch
// error at the DR of its time, and every time of the log (the DR's and the
// sights', read from the same watch) corrected by their mean.
#pragma once

#include <vector>

#include "sightlog/SightLog.h"

namespace sextaro::cli {

struct LunarTime {
  double WatchErrorS = 0;          // the mean: watch time minus UT, positive when fast
  std::vector<double> EachErrorS;  // each lunar's, in the log's order
};

// CorrectTimesByLunars
//   Notes:    Throws UsageError for a log without [[lunar]], naming the lunar
//             and its key for one that gives no time.
LunarTime CorrectTimesByLunars(sightlog::SightLog& log);

}  // namespace sextaro::cli
