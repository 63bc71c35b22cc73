// A watch on gpsd until the user ends it: each minute, the latest fix handed
// on. Ctrl-C (SIGINT) or SIGTERM ends the watch between reads, and the
// signals' handlers are put back as they were.
#pragma once

#include <functional>

#include "cli/GpsSource.h"

namespace sextaro::cli {

inline constexpr double kWatchIntervalSeconds = 60;

// Calls `report` with the first fix, then with the latest fix once each
// kWatchIntervalSeconds. Returns when a signal ends the watch; throws
// UsageError (naming --gpsd) when gpsd goes away or sends no fix within the
// source's timeout.
void WatchGpsd(const GpsSource& source, const std::function<void(const gps::GpsPoint&)>& report);

}  // namespace sextaro::cli
