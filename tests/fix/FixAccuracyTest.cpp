// The fix against sights made from a known track by an independent
// reference: PyEphem's apparent altitudes (its own refraction, the observed
// limb) with index error and dip put back in (make_sight_log.py).
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

#include "fix/SightWork.h"
#include "fix/TableMethod.h"
#include "sightlog/SightLog.h"
#include "tests/support/RunCommand.h"

namespace sextaro {
namespace {

// Pairs a log with the position it was made from. Truth keeps its default when the script prints
// no truth line, so a test reading it then fails on top of the failure MakeLog has already
// recorded.
struct Made {
  sightlog::SightLog Log;
  fix::Position Truth;
};

// Uses EXPECT rather than ASSERT because gtest's fatal assertions need a function returning void;
// after a failure the caller still gets a Made and carries on.
Made MakeLog(const std::string& scenario) {
  const std::string command =
      std::string("/usr/bin/python3 ") + SEXTARO_SIGHT_LOG_SCRIPT + " " + scenario;
  const testing::CommandRun run = testing::RunCommand(command);
  const std::string& text = run.Out;
  EXPECT_EQ(run.Status, 0) << "want a sight log from " << command;
  Made made;
  // Searches from the end, so the last truth line counts if the output holds several.
  const size_t truth = text.rfind("# truth ");
  EXPECT_NE(truth, std::string::npos) << text;
  if (truth == std::string::npos) return made;
  std::sscanf(text.c_str() + truth, "# truth %lf %lf", &made.Truth.LatDeg, &made.Truth.LonDeg);
  // The whole output is parsed, truth line included: the leading # makes that line a TOML comment.
  made.Log = sightlog::ReadSightLog(text, scenario + ".toml");
  return made;
}

// Treats the north and east offsets as legs of a flat right triangle: 0.12 north and 0.16 east
// make a miss of 0.2 NM.
double MissNm(const fix::Position& a, const fix::Position& b) {
  const fix::Offset o = fix::OffsetFrom(a, b);
  return std::hypot(o.NorthNm, o.EastNm);
}

fix::WorkedLog Work(const sightlog::SightLog& log) {
  return fix::WorkSights(log.Observer, log.Dr, log.Sights, {});
}

TEST(FixAccuracyTest, FixesComeBackToTheTruth) {
  const struct {
    const char* scenario;
    double withinNm;
  } cases[] = {{"three-stars", 0.2}, {"running", 0.3}, {"polaris", 0.3}};
  for (const auto& c : cases) {
    const Made made = MakeLog(c.scenario);
    const fix::WorkedLog w = Work(made.Log);
    const double miss = MissNm(w.Result.At, made.Truth);
    EXPECT_LT(miss, c.withinNm) << c.scenario << ": want within " << c.withinNm << " NM, got "
                                << miss << " NM";
    EXPECT_FALSE(w.Result.Weak) << c.scenario;
    // Bounds each line's own distance from the fix, so errors that cancel out in the position
    // still show.
    for (double r : w.Result.ResidualsNm) EXPECT_LT(std::fabs(r), 0.2) << c.scenario;
  }
}

TEST(FixAccuracyTest, NoonAndPolarisSightsGiveTheirLatitude) {
  const Made running = MakeLog("running");
  const fix::WorkedLog w = Work(running.Log);
  // The second Sun is taken at its meridian passage, 3.28 h into the run on 235 at 6.5 kn.
  ASSERT_TRUE(w.Sights[1].Meridian && w.Sights[1].LatitudeDeg);
  // In arcminutes of latitude: 41.0833 * 60 is 2465.0, the run is 6.5 * 3.2833 = 21.3 NM, and cos
  // 235 = -0.574 takes off 12.2, leaving about 2452.8, or 40 52.8 N. Dividing by 57.2958 turns
  // degrees into radians.
  EXPECT_NEAR(*w.Sights[1].LatitudeDeg * 60, 41.0833 * 60 + 6.5 * 3.2833 * std::cos(235 / 57.2958),
              0.3);
  EXPECT_FALSE(w.Sights[0].LatitudeDeg);

  const Made polaris = MakeLog("polaris");
  const fix::WorkedLog p = Work(polaris.Log);
  ASSERT_TRUE(p.Sights[0].Polaris && p.Sights[0].LatitudeDeg);
  // An easterly course leaves the latitude unchanged, so the truth at the last sight also serves
  // for this first one.
  EXPECT_NEAR(*p.Sights[0].LatitudeDeg * 60, polaris.Truth.LatDeg * 60, 0.3);  // a course of 090
}

TEST(FixAccuracyTest, OneSightGivesItsLineAndTheNearestPoint) {
  const Made made = MakeLog("one-sight");
  const fix::WorkedLog w = Work(made.Log);
  EXPECT_FALSE(w.Result.Ellipse);
  // The truth lies on the line; the point is the foot of the DR on it.
  const fix::Intercept atTruth = fix::InterceptAt(
      made.Truth, w.Sights[0].Place.GhaDeg, w.Sights[0].Place.DecDeg, w.Sights[0].Altitude.HoDeg);
  EXPECT_LT(std::fabs(atTruth.InterceptNm), 0.2);
  const fix::Offset drToPoint = fix::OffsetFrom(made.Log.Dr.At, w.Result.At);
  const double zn = w.Sights[0].AtDr.ZnDeg / 57.29577951308232;
  // Straight along the azimuth, by the intercept.
  EXPECT_NEAR(drToPoint.NorthNm, w.Sights[0].AtDr.InterceptNm * std::cos(zn), 0.05);
  EXPECT_NEAR(drToPoint.EastNm, w.Sights[0].AtDr.InterceptNm * std::sin(zn), 0.05);
}

TEST(FixAccuracyTest, TwoSightsNearlyOnOneAzimuthMakeAWeakFix) {
  const Made weak = MakeLog("weak");
  const Made good = MakeLog("three-stars");
  const fix::WorkedLog w = Work(weak.Log);
  const fix::WorkedLog g = Work(good.Log);
  EXPECT_TRUE(w.Result.Weak);
  // Both ellipses are optional, so this must stop the test before the next line dereferences them.
  ASSERT_TRUE(w.Result.Ellipse && g.Result.Ellipse);
  EXPECT_GT(w.Result.Ellipse->MajorNm, 4 * g.Result.Ellipse->MajorNm);
}

TEST(FixAccuracyTest, TheTableMethodFromItsApGivesTheSameLine) {
  for (const char* scenario : {"three-stars", "running"}) {
    const Made made = MakeLog(scenario);
    const fix::WorkedLog w = Work(made.Log);
    for (const fix::WorkedSight& s : w.Sights) {
      // Starts from the sight's own DR, not the log's, because AtDr is compared with it below.
      const fix::TableReduction t =
          fix::ReduceByTable(s.Dr, s.Place.GhaDeg, s.Place.DecDeg, s.Altitude.HoDeg);
      EXPECT_EQ(t.Ap.LatDeg, std::round(t.Ap.LatDeg)) << scenario;
      EXPECT_NEAR(t.ZnDeg, s.AtDr.ZnDeg, 1.0) << scenario;
      // The line from the AP, moved to the DR along the azimuth, is the DR's line.
      const fix::Offset apToDr = fix::OffsetFrom(t.Ap, s.Dr);
      const double zn = s.AtDr.ZnDeg / 57.29577951308232;
      // Subtracts the part of the AP-to-DR offset that lies along the azimuth. With the DR 10 NM
      // from the AP straight towards the body, a table intercept of 12 becomes 2 from the DR.
      const double fromAp =
          t.InterceptNm - (apToDr.NorthNm * std::cos(zn) + apToDr.EastNm * std::sin(zn));
      EXPECT_NEAR(fromAp, s.AtDr.InterceptNm, 0.3) << scenario;
    }
  }
}

TEST(FixAccuracyTest, AThousandSightsReduceWellUnderASecond) {
  const Made made = MakeLog("three-stars");
  // The padding copies from made.Log, not from the vector being grown, and needs at least three
  // sights there. Starting from three, the first ends up with 334 entries and the others 333 each.
  sightlog::SightLog log = made.Log;
  while (log.Sights.size() < 1000) log.Sights.push_back(made.Log.Sights[log.Sights.size() % 3]);
  // The clock starts after the script has run and the log is padded, so only the reduction and fix
  // are timed.
  const auto start = std::chrono::steady_clock::now();
  const fix::WorkedLog w = Work(log);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("1000 sights reduced in %.3f s\n", seconds);
  EXPECT_LT(seconds, 0.5);
  EXPECT_LT(MissNm(w.Result.At, made.Truth), 0.2);
}

}  // namespace
}  // namespace sextaro
