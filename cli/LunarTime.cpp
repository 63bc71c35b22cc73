/*
 * Takes the watch error from a log's lunars and corrects the log's other times by it. Every lunar
 * is worked against the times as logged, and the log is changed only after the last one succeeds,
 * so a refusal leaves it untouched.
 */
#include "cli/LunarTime.h"

#include <numeric>
#include <stdexcept>

#include "almanac/Time.h"
#include "cli/Run.h"
#include "fix/DrPlot.h"
#include "lunar/LunarWork.h"

namespace sextaro::cli {
namespace {

// The key of a [[lunar]] a refusal is about.
const char* KeyOf(lunar::LunarRefused::About about) {
  using About = lunar::LunarRefused::About;
  switch (about) {
    case About::Body:
      return "body";
    case About::Limb:
      return "limb";
    case About::Distance:
      return "distance";
    case About::MoonHs:
      return "moon_hs";
    case About::BodyHs:
      return "body_hs";
    case About::Time:
      return "time";
  }
  throw std::logic_error("a lunar's entry without a key");
}

}  // namespace

LunarTime CorrectTimesByLunars(sightlog::SightLog& log) {
  if (log.Lunars.empty())
    throw UsageError("--time-from-lunar", "the log has no [[lunar]] to take the time from");
  LunarTime time;
  // Built before any time is shifted, so that the plot and the lunars' watch times are on the same
  // uncorrected watch.
  const fix::DrPlot plot(log.Dr, log.Legs);
  for (std::size_t k = 0; k < log.Lunars.size(); ++k) {
    const lunar::LunarSight& l = log.Lunars[k];
    try {
      const lunar::LunarResult r = lunar::WorkLunar(l, log.Observer, plot.At(l.WatchTime));
      time.EachErrorS.push_back(r.WatchErrorS);
    } catch (const lunar::LunarRefused& e) {
      // LunarPlaces is read with the lunar's index, so the two lists must run in step.
      throw UsageError(log.LunarPlaces[k].Where, std::string(KeyOf(e.Of)) + ": " + e.what());
    }
  }
  // The check for an empty log keeps the divisor above zero. Errors of +10 and +14 s give +12 s.
  time.WatchErrorS = std::accumulate(time.EachErrorS.begin(), time.EachErrorS.end(), 0.0) /
                     static_cast<double>(time.EachErrorS.size());
  // The error is negated because a fast watch must be set back. The lunars keep their own watch
  // times, so a second call would shift the rest again.
  log.Dr.Time = almanac::Later(log.Dr.Time, -time.WatchErrorS);
  for (fix::CourseChange& leg : log.Legs) leg.Time = almanac::Later(leg.Time, -time.WatchErrorS);
  for (fix::SightEntry& sight : log.Sights)
    sight.Time = almanac::Later(sight.Time, -time.WatchErrorS);
  return time;
}

}  // namespace sextaro::cli
