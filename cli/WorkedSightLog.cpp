/*
 * Works a sight log in a fixed order: read it, correct its times by the lunars, adjust the DR,
 * parse the requested time, then solve. Exceptions caught on the way become UsageErrors that name
 * where the fault lies.
 */
#include "cli/WorkedSightLog.h"

#include "cli/InputFile.h"
#include "cli/LunarTime.h"
#include "cli/Run.h"

namespace sextaro::cli {

WorkedSightLog WorkSightLog(const SightLogRequest& request) {
  WorkedSightLog worked;
  // A reference into the result, so the corrections made below are in the log that is returned.
  sightlog::SightLog& log = worked.Log;
  try {
    const InputText input = ReadInput(request.LogPath);
    log = sightlog::ReadSightLog(input.Text, input.Name);
  } catch (const sightlog::SightLogError& e) {
    throw UsageError(e.Where, e.Problem);
  }
  if (request.TimeFromLunar)
    worked.Lunar = CorrectTimesByLunars(log);
  else if (!log.Lunars.empty())
    PrintWarning("the log's [[lunar]] entries are used only with --time-from-lunar");
  // After the lunars: a DR from the GPS is at the GPS's time, not the watch's.
  if (request.AdjustDr) request.AdjustDr(log);
  // Stays empty without --at, which also decides whom a refused run is blamed on below.
  std::optional<almanac::Instant> at;
  if (!request.At.empty()) {
    try {
      at = almanac::InstantOf(almanac::ParseTime(request.At));
    } catch (const almanac::TimeError& e) {
      throw UsageError("--at", e.What);
    }
  }
  try {
    worked.Solution =
        SolveLog(log, {at, request.LongRun, request.EachShot}, request.NoDr, request.SolveBias);
  } catch (const fix::SightRefused& e) {
    // The refusal carries the sight's index, which Places turns into its place in the log.
    throw UsageError(log.Places[e.Index].Where, e.what());
  } catch (const fix::RunRefused& e) {
    if (e.Of == fix::RunRefused::About::Dr) throw UsageError(log.DrWhere, e.what());
    throw UsageError(at ? "--at" : request.LogPath, e.what());
  }
  return worked;
}

}  // namespace sextaro::cli
