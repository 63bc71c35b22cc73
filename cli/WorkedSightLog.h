// A sight log read and worked to its fix as the fix command works it, for
// every command that starts from one (fix, gps-check): the log's faults and
// the core's refusals turned into usage errors that name the place.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "almanac/Time.h"
#include "cli/FixSolutions.h"
#include "cli/LunarTime.h"
#include "fix/SightWork.h"
#include "sightlog/SightLog.h"

namespace sextaro::cli {

struct SightLogRequest {
  std::string LogPath;  // "-": standard input
  std::string At;       // --at: the fix's time; empty for the last sight's
  bool LongRun = false;
  bool EachShot = false;       // --each: no runs of shots fitted
  bool TimeFromLunar = false;  // --time-from-lunar: the log's times corrected by its lunars
  bool NoDr = false;           // --no-dr: the fix from the lines alone
  bool SolveBias = false;      // --solve-bias
  // Changes the log's DR before the work (the DR taken from the GPS).
  std::function<void(sightlog::SightLog&)> AdjustDr;
};

struct WorkedSightLog {
  sightlog::SightLog Log;  // its times corrected when the time came from the Moon
  FixSolution Solution;
  std::optional<LunarTime> Lunar;  // the watch error the lunars gave

  const fix::WorkedLog& Working() const { return Solution.Working; }
};

// Throws UsageError for a log that cannot be read or worked, naming the
// file and line, or --at; and what SolveLog throws. The log's lunars, unused without TimeFromLunar,
// are said to be so on standard error.
WorkedSightLog WorkSightLog(const SightLogRequest& request);

}  // namespace sextaro::cli
