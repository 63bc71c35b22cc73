/*
 * Groups neighbouring shots of one body into runs, then fits one run by a single offset from the
 * computed altitudes. FindRuns gives lists of places in the log; FitRun takes one run's times,
 * altitudes and intercepts as parallel vectors, which must not be empty.
 */
#include "fix/SightRuns.h"

#include <algorithm>
#include <cmath>

#include "fix/DeadReckoning.h"

namespace sextaro::fix {

std::vector<std::vector<size_t>> FindRuns(const std::vector<almanac::Instant>& times,
                                          const std::function<bool(size_t, size_t)>& sameBody) {
  std::vector<std::vector<size_t>> runs;
  std::vector<size_t> run;
  const auto close = [&] {
    if (run.size() >= kFewestShotsInRun) runs.push_back(run);
    run.clear();
  };
  for (size_t k = 0; k < times.size(); ++k) {
    if (!run.empty()) {
      const double gap = HoursBetween(times[run.back()], times[k]) * 60;
      const double span = HoursBetween(times[run.front()], times[k]) * 60;
      // A shot at the same time as the one before, or earlier, also ends the run. Shots at 0, 4,
      // 8, 12 and 16 minutes give a run of the first four, since 16 exceeds the span; the fifth
      // starts afresh.
      if (!sameBody(run.back(), k) || !(gap > 0) || gap > kRunGapMinutes || span > kRunSpanMinutes)
        close();
    }
    run.push_back(k);
  }
  close();
  return runs;
}

namespace {

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// At least one shot must be kept, or this divides zero by zero; FitRun calls it only with a
// majority kept or with none rejected.
double MeanOf(const std::vector<double>& values, const std::vector<bool>& rejected) {
  double sum = 0;
  size_t kept = 0;
  for (size_t k = 0; k < values.size(); ++k)
    if (!rejected[k]) sum += values[k], ++kept;
  return sum / static_cast<double>(kept);
}

size_t KeptCount(const std::vector<bool>& rejected) {
  return static_cast<size_t>(std::count(rejected.begin(), rejected.end(), false));
}

}  // namespace

RunFit FitRun(const std::vector<almanac::Instant>& times, const std::vector<double>& hoDeg,
              const std::vector<double>& interceptsArcmin) {
  const size_t n = times.size();
  RunFit fit;
  // Half the span in seconds: hours times 3600, over 2.
  fit.Middle = Later(times.front(), HoursBetween(times.front(), times.back()) * 1800);
  const auto judge = [&](double intercept) {
    std::vector<bool> rejected(n);
    for (size_t k = 0; k < n; ++k)
      rejected[k] = std::fabs(interceptsArcmin[k] - intercept) > kBlunderArcmin;
    return rejected;
  };
  // The median keeps one blunder from dragging the start. Intercepts 1.0, 1.4 and 6.0 start at
  // 1.4, which rejects 6.0; the mean of the rest is 1.2, the same shot stays rejected, and the
  // loop ends.
  double intercept = Median(interceptsArcmin);
  std::vector<bool> rejected = judge(intercept);
  // Each round can only move the mean toward the shots that agree; a few
  // rounds settle any run.
  for (size_t round = 0; round < n && 2 * KeptCount(rejected) > n; ++round) {
    intercept = MeanOf(interceptsArcmin, rejected);
    const std::vector<bool> next = judge(intercept);
    if (next == rejected) break;
    rejected = next;
  }
  if (2 * KeptCount(rejected) <= n) {
    fit.Scattered = true;
    rejected.assign(n, false);
    intercept = MeanOf(interceptsArcmin, rejected);
  }
  fit.InterceptArcmin = intercept;
  fit.Rejected = rejected;
  for (size_t k = 0; k < n; ++k) fit.ResidualsArcmin.push_back(interceptsArcmin[k] - intercept);

  // The kept shots' own slope, by least squares in minutes from the middle.
  std::vector<double> minutes(n);
  for (size_t k = 0; k < n; ++k) minutes[k] = HoursBetween(fit.Middle, times[k]) * 60;
  const double meanT = MeanOf(minutes, rejected);
  std::vector<double> hoArcmin(n);
  // Taken from the first shot, which leaves the slope unchanged.
  for (size_t k = 0; k < n; ++k) hoArcmin[k] = (hoDeg[k] - hoDeg.front()) * 60;
  const double meanH = MeanOf(hoArcmin, rejected);
  double sxy = 0, sxx = 0;
  for (size_t k = 0; k < n; ++k)
    if (!rejected[k]) {
      sxy += (minutes[k] - meanT) * (hoArcmin[k] - meanH);
      sxx += (minutes[k] - meanT) * (minutes[k] - meanT);
    }
  fit.ShotSlopeArcminPerMin = sxx > 0 ? sxy / sxx : 0;
  return fit;
}

}  // namespace sextaro::fix
