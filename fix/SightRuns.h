// Runs of shots: a navigator shoots one body three to seven times in a few
// minutes and keeps the good shots. The shots are fitted by the computed
// altitude's own slope (the "sight slope" method), each shot's residual
// from the fitted line shown, a shot beyond kBlunderArcmin rejected as a
// blunder, and the run gives one line of position at its middle time.
#pragma once

#include <functional>
#include <vector>

#include "almanac/Time.h"

namespace sextaro::fix {

// Successive shots this close form a run, over this span at most: the time
// a navigator takes for one body.
inline constexpr double kRunGapMinutes = 5;
inline constexpr double kRunSpanMinutes = 15;
// Fewer shots cannot tell a blunder from a good shot: two stay two lines.
inline constexpr size_t kFewestShotsInRun = 3;
// A shot farther than this from the fitted line is a blunder: a careful
// sextant shot at sea scatters by some 0.5', so this is four times that.
inline constexpr double kBlunderArcmin = 2.0;

// FindRuns
//   Given:    times      each sight's time, in the log's order
//             sameBody   whether two sights are shots of one body alike
//                        (the body, the limb, the horizon)
//   Returned: the runs, each its sights' places in the log: at least
//             kFewestShotsInRun entries next to each other in the log, of one
//             body alike, each later than the one before by at most
//             kRunGapMinutes, spanning at most kRunSpanMinutes.
std::vector<std::vector<size_t>> FindRuns(const std::vector<almanac::Instant>& times,
                                          const std::function<bool(size_t, size_t)>& sameBody);

struct RunFit {
  almanac::Instant Middle;  // halfway between the first shot and the last
  // The least-squares slope of the kept shots' Ho against time.
  double ShotSlopeArcminPerMin = 0;
  // The fitted line's offset from the computed curve (Ho - Hc at the DR).
  double InterceptArcmin = 0;
  std::vector<double> ResidualsArcmin;  // per shot, from the fitted line
  std::vector<bool> Rejected;           // per shot, beyond kBlunderArcmin
  // No clear majority of the shots within kBlunderArcmin of one another:
  // no shot can be told for the blunder, all are kept and the run flagged.
  bool Scattered = false;
};

// FitRun
//   Given:    times             the shots' times, in order
//             hoDeg             their observed altitudes
//             interceptsArcmin  each one's Ho less Hc at the DR of its time
//   Notes:    The line has the computed altitude's slope, and the computed
//             curve's bend over the run with it (near the meridian some 0.6'
//             in five minutes), so each residual is the shot's intercept less
//             the run's: the run's intercept starts at the shots' median,
//             then is the mean of the shots within kBlunderArcmin of it,
//             until the kept shots settle.
RunFit FitRun(const std::vector<almanac::Instant>& times, const std::vector<double>& hoDeg,
              const std::vector<double>& interceptsArcmin);

}  // namespace sextaro::fix
