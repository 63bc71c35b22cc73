/*
 * Turns each worked run of shots into a panel of points and two curves, then hands the panels to
 * the picture module to draw. Within a panel, times are minutes from the fit's middle instant and
 * altitudes are arc minutes from one reference altitude. The shots and both curves share these
 * axes, so their distances can be read directly. The panels are built before drawing begins, and
 * the drawing callback just passes them on.
 */
#include "cli/RunsPicture.h"

#include "cli/Output.h"
#include "cli/PictureModule.h"
#include "cli/Run.h"
#include "cli/RunsOutput.h"
#include "fix/DeadReckoning.h"
#include "render/RunPlots.h"

namespace sextaro::cli {
namespace {

// The fitted line and the computed curve, sampled this many times over the run.
constexpr int kCurveSamples = 24;

// The run must hold at least one shot, because its first and last shots are read without a check.
render::PlottedRun PlottedRunOf(const sightlog::SightLog& log, const fix::WorkedLog& working,
                                size_t r) {
  const fix::WorkedRun& run = working.Runs[r];
  const fix::SightEntry& first = log.Sights[run.Shots.front()];
  render::PlottedRun plotted;
  plotted.Title = RunTitle(log, working, r);
  const double intercept = run.Fit.InterceptArcmin;
  // The intercept is in arc minutes, hence the division: an HcDeg of 30 with an intercept of 6
  // gives a reference of 30.1 degrees.
  plotted.ReferenceAltDeg = run.AtDr.HcDeg + intercept / 60;
  const auto minutes = [&](const almanac::Instant& t) {
    return fix::HoursBetween(run.Fit.Middle, t) * 60;
  };
  for (size_t k = 0; k < run.Shots.size(); ++k) {
    const size_t s = run.Shots[k];
    // Against a reference of 30.1 degrees, an Ho of 30.15 plots at +3 arc minutes.
    plotted.Shots.push_back({minutes(log.Sights[s].Time),
                             (working.Sights[s].Altitude.HoDeg - plotted.ReferenceAltDeg) * 60});
  }
  plotted.Rejected = run.Fit.Rejected;
  const almanac::Instant& start = log.Sights[run.Shots.front()].Time;
  const double spanS = fix::HoursBetween(start, log.Sights[run.Shots.back()].Time) * 3600;
  // Both ends are included, so 24 steps give 25 points, the first at the first shot and the last
  // at the last.
  for (int k = 0; k <= kCurveSamples; ++k) {
    const almanac::Instant t = almanac::Later(start, spanS * k / kCurveSamples);
    const double hcArcmin =
        (fix::ComputedAltitudeDeg(first.Body, working.Plot, t) - plotted.ReferenceAltDeg) * 60;
    plotted.Computed.push_back({minutes(t), hcArcmin});
    // The fitted line is the computed curve raised by the intercept, so the two keep the same
    // shape.
    plotted.Fitted.push_back({minutes(t), hcArcmin + intercept});
  }
  return plotted;
}

}  // namespace

std::unique_ptr<OutputFile> DrawRuns(const std::string& path, const sightlog::SightLog& log,
                                     const fix::WorkedLog& working) {
  if (working.Runs.empty())
    throw UsageError("--plot-runs",
                     "the log has no run of shots to draw (three or more shots of "
                     "one body, each within a few minutes of the last)");
  std::vector<render::PlottedRun> runs;
  for (size_t r = 0; r < working.Runs.size(); ++r) runs.push_back(PlottedRunOf(log, working, r));
  return DrawPicture(path, [&](std::ostream& out, render::SurfaceKind kind) {
    Pictures().RunPlots(out, kind, runs);
  });
}

}  // namespace sextaro::cli
