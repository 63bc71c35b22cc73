// Runs of shots found and fitted, the DR plot of several courses and marks,
// and a line carried from one DR to another.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "almanac/Time.h"
#include "fix/DrPlot.h"
#include "fix/Intercept.h"
#include "fix/LineTransfer.h"
#include "fix/SightRuns.h"

namespace sextaro::fix {
namespace {

const almanac::Instant kStart = almanac::InstantOf(almanac::ParseTime("2026-12-30T22:30:00Z"));

almanac::Instant Minutes(double m) {
  return almanac::Later(kStart, m * 60);
}

// Bodies as letters, one shot a letter at the minute given.
std::vector<std::vector<size_t>> RunsOf(const std::string& bodies,
                                        const std::vector<double>& minutes) {
  std::vector<almanac::Instant> times;
  for (double m : minutes) times.push_back(Minutes(m));
  return FindRuns(times, [&](size_t a, size_t b) { return bodies[a] == bodies[b]; });
}

TEST(FindRunsTest, TakesThreeOrMoreNeighboursOfOneBodyWithinMinutes) {
  using Runs = std::vector<std::vector<size_t>>;
  EXPECT_EQ(RunsOf("AAAAABBB", {0, 1, 2, 3, 4, 6, 7, 8}), (Runs{{0, 1, 2, 3, 4}, {5, 6, 7}}));
  EXPECT_EQ(RunsOf("AA", {0, 1}), Runs{});                  // two shots stay two lines
  EXPECT_EQ(RunsOf("ABABAB", {0, 1, 2, 3, 4, 5}), Runs{});  // not one after another
  EXPECT_EQ(RunsOf("AAAAAA", {0, 1, 2, 8, 9, 10}), (Runs{{0, 1, 2}, {3, 4, 5}}));  // a gap
  EXPECT_EQ(RunsOf("AAA", {0, 0, 0}), Runs{});  // copies at one time, not shots
  EXPECT_EQ(RunsOf("AAA", {2, 1, 0}), Runs{});  // out of order
  // At most a quarter of an hour in all.
  EXPECT_EQ(RunsOf("AAAAA", {0, 4, 8, 12, 16}), (Runs{{0, 1, 2, 3}}));
}

TEST(FitRunTest, LeavesOutTheBlunderAndFitsTheRest) {
  const std::vector<almanac::Instant> times{Minutes(0), Minutes(1), Minutes(2), Minutes(3),
                                            Minutes(4)};
  // Ho climbing 2'/min; intercepts of 3.0' but for a 5' blunder.
  const std::vector<double> ho{30, 30 + 2 / 60.0, 30 + 4 / 60.0 + 5 / 60.0, 30 + 6 / 60.0,
                               30 + 8 / 60.0};
  const RunFit fit = FitRun(times, ho, {3.1, 2.9, 8.0, 3.0, 3.0});
  EXPECT_EQ(fit.Rejected, (std::vector<bool>{false, false, true, false, false}));
  EXPECT_NEAR(fit.InterceptArcmin, 3.0, 1e-12);
  EXPECT_NEAR(fit.ResidualsArcmin[2], 5.0, 1e-12);
  EXPECT_NEAR(fit.ShotSlopeArcminPerMin, 2.0, 1e-9);
  EXPECT_NEAR(HoursBetween(fit.Middle, Minutes(2)), 0, 1e-9);
  EXPECT_FALSE(fit.Scattered);

  // No majority within the limit of one another: all kept, and flagged.
  const RunFit scattered = FitRun({times[0], times[1], times[2]}, {30, 30, 30}, {0.0, 5.0, -5.0});
  EXPECT_TRUE(scattered.Scattered);
  EXPECT_EQ(scattered.Rejected, (std::vector<bool>{false, false, false}));
  EXPECT_NEAR(scattered.InterceptArcmin, 0, 1e-12);
}

TEST(DrPlotTest, RunsEachLegOnItsOwnCourseAndStartsAgainFromAMark) {
  const Track start{{41, -70}, kStart, 90, 10};
  const DrPlot plot(start, {{Minutes(60), 180, 6}});
  // An hour east at 10 kn, then two south at 6 kn.
  const Position east = AlongRhumb(start.At, 90, 10);
  const Position at = plot.At(Minutes(180));
  const Position want = AlongRhumb(east, 180, 12);
  EXPECT_NEAR(at.LatDeg, want.LatDeg, 1e-12);
  EXPECT_NEAR(at.LonDeg, want.LonDeg, 1e-12);
  // Before the DR's time, back on its own course.
  EXPECT_NEAR(plot.At(Minutes(-30)).LonDeg, AlongRhumb(start.At, 90, -5).LonDeg, 1e-12);
  EXPECT_FALSE(plot.OneTrack());
  // A mark at 01:30 later: the plot runs on from it, south.
  const Position mark{40.5, -69.5};
  const DrPlot marked = plot.WithMarks({{Minutes(90), mark}});
  EXPECT_NEAR(marked.At(Minutes(150)).LatDeg, mark.LatDeg - 6.0 / 60, 1e-12);
  EXPECT_NEAR(marked.At(Minutes(30)).LonDeg, AlongRhumb(start.At, 90, 5).LonDeg, 1e-12);
  // A leg north over the pole from 89 N on a course of 045 reaches it.
  EXPECT_TRUE(DrPlot({{89.9, 0}, kStart, 0, 0}, {{Minutes(1), 45, 20}}).ReachesPole(Minutes(60)));
}

TEST(CarryLineTest, KeepsTheLineAsSeenFromEachDr) {
  const Position from{41.2, -70.3}, to{40.6, -69.1};
  const CarriedBody carried = CarryLine(200.5, -23.1, from, to);
  const Intercept before = InterceptAt(from, 200.5, -23.1, 20);
  const Intercept after = InterceptAt(to, carried.GhaDeg, carried.DecDeg, 20);
  EXPECT_NEAR(after.HcDeg, before.HcDeg, 1e-9);
  EXPECT_NEAR(after.ZnDeg, before.ZnDeg, 1e-9);
}

}  // namespace
}  // namespace sextaro::fix
