// Sight sessions against sights made from a known track by PyEphem
// (make_sight_log.py): runs of shots with noise and a blunder, every kind of
// horizon, and running fixes whose DR changes course or is written beside
// each sight.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>

#include "fix/SightWork.h"
#include "sightlog/SightLog.h"
#include "tests/support/RunCommand.h"

namespace sextaro {
namespace {

struct Made {
  sightlog::SightLog Log;
  fix::Position Truth;
  std::vector<size_t> Blunders;  // sight numbers from 1
};

Made MakeLog(const std::string& arguments) {
  const std::string command =
      std::string("/usr/bin/python3 ") + SEXTARO_SIGHT_LOG_SCRIPT + " " + arguments;
  const testing::CommandRun run = testing::RunCommand(command);
  EXPECT_EQ(run.Status, 0) << "want a sight log from " << command;
  Made made;
  const size_t truth = run.Out.rfind("# truth ");
  EXPECT_NE(truth, std::string::npos) << run.Out;
  if (truth == std::string::npos) return made;
  std::sscanf(run.Out.c_str() + truth, "# truth %lf %lf", &made.Truth.LatDeg, &made.Truth.LonDeg);
  if (const size_t b = run.Out.rfind("# blunders "); b != std::string::npos) {
    std::istringstream numbers(run.Out.substr(b + 11, run.Out.find('\n', b) - b - 11));
    for (size_t n; numbers >> n;) made.Blunders.push_back(n);
  }
  made.Log = sightlog::ReadSightLog(run.Out, "made.toml");
  return made;
}

fix::WorkedLog Work(const sightlog::SightLog& log, bool eachShot = false) {
  return fix::WorkSights(log.Observer, fix::DrPlot(log.Dr, log.Legs), log.Sights,
                         {std::nullopt, false, eachShot});
}

double MissNm(const fix::Position& a, const fix::Position& b) {
  const fix::Offset o = fix::OffsetFrom(a, b);
  return std::hypot(o.NorthNm, o.EastNm);
}

// The noise is normal with a sigma of 0.3' a shot: four good shots a run
// leave 0.15' a line and some 0.17 NM in the fix, so one fix in twenty lies
// a little beyond 0.3 NM (seed 1 at 0.306 NM).
TEST(SightSessionTest, EachRunsBlunderIsLeftOutAndTheFixComesBack) {
  double sumSquares = 0;
  const int seeds = 12;
  for (int seed = 1; seed <= seeds; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const Made made = MakeLog("runs " + std::to_string(seed));
    const fix::WorkedLog w = Work(made.Log);
    ASSERT_EQ(w.Runs.size(), 3u);
    ASSERT_EQ(w.Lines.size(), 3u);
    std::vector<size_t> rejected;
    for (const fix::WorkedRun& run : w.Runs) {
      EXPECT_FALSE(run.Fit.Scattered);
      for (size_t k = 0; k < run.Shots.size(); ++k)
        if (run.Fit.Rejected[k]) rejected.push_back(run.Shots[k] + 1);
      // The shots climb or sink as the computed altitude does.
      EXPECT_NEAR(run.Fit.ShotSlopeArcminPerMin, run.ComputedSlopeArcminPerMin, 0.6);
    }
    EXPECT_EQ(rejected, made.Blunders);
    const double miss = MissNm(w.Result.At, made.Truth);
    EXPECT_LT(miss, 0.35) << "want within 0.35 NM, got " << miss << " NM";
    sumSquares += miss * miss;
  }
  EXPECT_LT(std::sqrt(sumSquares / seeds), 0.2);
}

TEST(SightSessionTest, EveryShotKeptCarriesTheBlunders) {
  const Made made = MakeLog("runs 1");
  const fix::WorkedLog each = Work(made.Log, true);
  EXPECT_TRUE(each.Runs.empty());
  EXPECT_EQ(each.Lines.size(), 15u);
  EXPECT_GT(each.Result.LargestResidualNm, 3.0);
}

TEST(SightSessionTest, ARunAcrossTheMeridianFollowsTheBendOfTheAltitude) {
  // The Sun's altitude bends by 0.4' over the run's four minutes either
  // side of noon: a straight line would leave that in the residuals.
  const Made made = MakeLog("noon-run");
  const fix::WorkedLog w = Work(made.Log);
  ASSERT_EQ(w.Runs.size(), 1u);
  for (double r : w.Runs[0].Fit.ResidualsArcmin) EXPECT_LT(std::fabs(r), 0.05);
  EXPECT_NEAR(w.Runs[0].ComputedSlopeArcminPerMin, w.Runs[0].Fit.ShotSlopeArcminPerMin, 0.02);
}

TEST(SightSessionTest, EveryHorizonGivesTheFixOfTheSeaHorizon) {
  const Made sea = MakeLog("three-stars");
  const fix::Position seaFix = Work(sea.Log).Result.At;
  EXPECT_LT(MissNm(seaFix, sea.Truth), 0.2);
  for (const char* horizon : {"artificial", "bubble", "dip_short:1.5"}) {
    const Made made = MakeLog(std::string("three-stars --horizon ") + horizon);
    const fix::WorkedLog w = Work(made.Log);
    ASSERT_EQ(w.Lines.size(), 3u) << horizon;
    EXPECT_LT(MissNm(w.Result.At, seaFix), 0.02) << horizon;
  }
}

TEST(SightSessionTest, ARunningFixFollowsTheLegsOrTheDrOfEachSight) {
  for (const char* arguments : {"legs", "legs --sight-dr --no-legs", "legs --sight-dr"}) {
    const Made made = MakeLog(arguments);
    const fix::WorkedLog w = Work(made.Log);
    EXPECT_TRUE(w.LinesCarried) << arguments;
    EXPECT_FALSE(w.Result.Disagree) << arguments;
    const double miss = MissNm(w.Result.At, made.Truth);
    EXPECT_LT(miss, 0.3) << arguments << ": want within 0.3 NM, got " << miss << " NM";
  }
  // The same sights run on the first course alone miss by miles.
  const Made oneCourse = MakeLog("legs --no-legs");
  EXPECT_GT(MissNm(Work(oneCourse.Log).Result.At, oneCourse.Truth), 5.0);
}

}  // namespace
}  // namespace sextaro
