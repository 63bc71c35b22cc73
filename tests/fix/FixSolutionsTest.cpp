// The fixes beyond the plain one from a DR, run as a user runs them on
// sights made from a known track by PyEphem (make_sight_log.py): the fix
// from the lines alone, the fix with a common altitude bias, and the noon
// sight on a moving ship.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>

#include "almanac/Time.h"
#include "cli/WrapWords.h"
#include "fix/DeadReckoning.h"
#include "tests/support/CliRun.h"
#include "tests/support/RunCommand.h"

namespace sextaro {
namespace {

struct MadeLog {
  std::string Text;
  fix::Position Truth;  // at the last sight
};

MadeLog Make(const std::string& scenario) {
  const testing::CommandRun run = testing::RunCommand(std::string("/usr/bin/python3 ") +
                                                      SEXTARO_SIGHT_LOG_SCRIPT + " " + scenario);
  EXPECT_EQ(run.Status, 0) << scenario;
  MadeLog made{run.Out, {}};
  const size_t truth = run.Out.rfind("# truth ");
  EXPECT_NE(truth, std::string::npos) << run.Out;
  if (truth != std::string::npos)
    std::sscanf(run.Out.c_str() + truth, "# truth %lf %lf", &made.Truth.LatDeg, &made.Truth.LonDeg);
  return made;
}

// The log with its DR's lat and lon taken out: a time and a run, no position.
std::string WithoutDrPosition(const std::string& log) {
  return std::regex_replace(log, std::regex("\n(lat|lon) = [^\n]*"), "");
}

void ExpectWithin80Columns(const std::string& text) {
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    EXPECT_LE(cli::Columns(line), 80u) << "want at most 80 columns: " << line;
}

class FixSolutionsTest : public ::testing::Test {
 protected:
  testing::CliRun Run(const std::string& log, const std::string& arguments) {
    std::ofstream(folder / "sights.toml") << log;
    return testing::RunCli("fix sights.toml " + arguments, folder.Path());
  }
  nlohmann::json Json(const std::string& log, const std::string& arguments, int status = 0) {
    const testing::CliRun run = Run(log, arguments + " --format json");
    EXPECT_EQ(run.Status, status) << run.Err;
    return run.Status == status ? nlohmann::json::parse(run.Out) : nlohmann::json();
  }

  testing::TestFolder folder{"sextaro-fix-solutions"};
};

fix::Position PositionOf(const nlohmann::json& j) {
  return {j["lat_deg"].get<double>(), j["lon_deg"].get<double>()};
}

TEST_F(FixSolutionsTest, ThreeOrMoreSightsFindTheirFixFromNoDrAtAll) {
  // From a [dr] with no position, and from a DR set aside by --no-dr; within
  // what the fix from the DR gives (FixAccuracyTest). bias-five's sights all
  // read 3' high: its fix is as far off as that, and found all the same.
  const struct {
    const char* scenario;
    double withinNm;
  } cases[] = {{"three-stars", 0.2}, {"running", 0.3}, {"polaris", 0.3}, {"bias-five", 4.0}};
  for (const auto& [scenario, withinNm] : cases) {
    const MadeLog made = Make(scenario);
    for (const bool setAside : {false, true}) {
      const nlohmann::json j =
          Json(setAside ? made.Text : WithoutDrPosition(made.Text), setAside ? "--no-dr" : "");
      if (j.is_null()) continue;
      const double missNm = fix::DistanceNm(PositionOf(j["fix"]), made.Truth);
      EXPECT_LT(missNm, withinNm) << scenario << ": want within " << withinNm << " NM, got "
                                  << missNm;
      const nlohmann::json& found = j["fix"]["found_without_dr"];
      EXPECT_EQ(found["admitted"], 1) << scenario;
      EXPECT_FALSE(found["ambiguous"].get<bool>()) << scenario;
      EXPECT_EQ(found["dr_set_aside"].get<bool>(), setAside);
      EXPECT_TRUE(j["sights"][0]["dr_lat_deg"].is_null()) << "no DR is claimed";
    }
  }
}

TEST_F(FixSolutionsTest, TwoSightsGiveBothCrossingsAndSayTheLinesCannotChoose) {
  const MadeLog made = Make("two-stars");
  const std::string log = WithoutDrPosition(made.Text);
  const nlohmann::json j = Json(log, "", 1);
  ASSERT_FALSE(j.is_null());
  const nlohmann::json& positions = j["fix"]["found_without_dr"]["positions"];
  ASSERT_EQ(positions.size(), 2u) << positions;
  const double first = fix::DistanceNm(PositionOf(positions[0]), made.Truth);
  const double second = fix::DistanceNm(PositionOf(positions[1]), made.Truth);
  EXPECT_LT(std::min(first, second), 0.2) << "want one crossing at the truth";
  EXPECT_GT(std::max(first, second), 100.0) << "want the other far from it";
  EXPECT_NEAR(positions[1]["from_first_nm"].get<double>(),
              fix::DistanceNm(PositionOf(positions[0]), PositionOf(positions[1])), 0.01);
  for (const auto& p : positions) EXPECT_LT(p["largest_residual_nm"].get<double>(), 0.05);

  const testing::CliRun text = Run(log, "");
  EXPECT_EQ(text.Status, 1);
  EXPECT_NE(text.Out.find("two lines cross twice"), std::string::npos) << text.Out;
  EXPECT_NE(text.Out.find("  from fix     "), std::string::npos) << text.Out;
  EXPECT_NE(text.Err.find("the lines alone cannot choose"), std::string::npos) << text.Err;
  ExpectWithin80Columns(text.Out);

  // From the DR the fix is the nearer crossing, and the other is said.
  const nlohmann::json fromDr = Json(made.Text, "");
  ASSERT_FALSE(fromDr.is_null());
  const nlohmann::json& crossings = fromDr["fix"]["crossings"];
  EXPECT_EQ(crossings["order"], "nearest_dr");
  ASSERT_EQ(crossings["positions"].size(), 2u);
  EXPECT_LT(fix::DistanceNm(PositionOf(crossings["positions"][0]), PositionOf(fromDr["fix"])),
            0.01);
  EXPECT_LT(crossings["positions"][0]["from_dr_nm"], crossings["positions"][1]["from_dr_nm"]);
}

TEST_F(FixSolutionsTest, LogsThatGiveNoFixFromNoDrAreRefusedInOneLine) {
  const struct {
    std::string log;
    std::string arguments;
    int status;
    const char* says;
  } cases[] = {
      {WithoutDrPosition(Make("one-sight").Text), "", 2, "needs two sights or more"},
      {WithoutDrPosition(Make("deneb-minute").Text), "", 1, "the lines meet nowhere"},
      {std::regex_replace(Make("three-stars").Text, std::regex("\nlon = [^\n]*"), ""), "", 2,
       "dr: lat: give lat and lon together, or neither"},
      {WithoutDrPosition(Make("three-stars").Text), "--plot sheet.svg", 2,
       "--plot: the plotting sheet is drawn about a DR"},
  };
  for (const auto& c : cases) {
    const testing::CliRun run = Run(c.log, c.arguments + " -o fix.txt");
    EXPECT_EQ(run.Status, c.status) << c.says << ": " << run.Err;
    EXPECT_NE(run.Err.find(c.says), std::string::npos)
        << "want \"" << c.says << "\" in " << run.Err;
    EXPECT_EQ(std::count(run.Err.begin(), run.Err.end(), '\n'), 1) << run.Err;
    EXPECT_FALSE(std::filesystem::exists(folder / "fix.txt")) << c.says;
    EXPECT_FALSE(std::filesystem::exists(folder / "sheet.svg")) << c.says;
  }
}

TEST_F(FixSolutionsTest, SolveBiasRecoversTheBiasCommonToAllSights) {
  const MadeLog made = Make("bias-five");
  const nlohmann::json j = Json(made.Text, "--solve-bias");
  ASSERT_FALSE(j.is_null());
  const nlohmann::json& f = j["fix"];
  EXPECT_NEAR(f["bias_arcmin"].get<double>(), 3.0, 0.3);
  EXPECT_TRUE(f["bias_significant"].get<bool>());
  EXPECT_GT(f["bias_sigma_arcmin"].get<double>(), 0.0);
  EXPECT_LT(f["bias_sigma_arcmin"].get<double>(), 1.0);
  const double withBias = fix::DistanceNm(PositionOf(f["with_bias"]), made.Truth);
  EXPECT_LT(withBias, 0.3) << "want the fix with the bias at the truth";
  // Never applied silently: the fix itself is the one without it, the bias
  // left in.
  EXPECT_GT(fix::DistanceNm(PositionOf(f), made.Truth), withBias + 0.5);

  const testing::CliRun text = Run(made.Text, "--solve-bias");
  EXPECT_EQ(text.Status, 0) << text.Err;
  EXPECT_NE(text.Out.find("differs from zero at 95%"), std::string::npos) << text.Out;
  EXPECT_NE(text.Out.find("the sights share a bias"), std::string::npos) << text.Out;
  ExpectWithin80Columns(text.Out);
}

TEST_F(FixSolutionsTest, SolveBiasIsRefusedForTooFewSightsOrSightsNotSpread) {
  const struct {
    const char* scenario;
    const char* says;
  } cases[] = {
      {"three-stars", "--solve-bias: a common bias needs 4 lines of position or more"},
      {"half-sky", "--solve-bias: the sights are not spread round the horizon"},
  };
  for (const auto& c : cases) {
    const testing::CliRun run = Run(Make(c.scenario).Text, "--solve-bias -o fix.json");
    EXPECT_EQ(run.Status, 2) << c.scenario;
    EXPECT_NE(run.Err.find(c.says), std::string::npos)
        << "want \"" << c.says << "\" in " << run.Err;
    EXPECT_FALSE(std::filesystem::exists(folder / "fix.json")) << c.scenario;
  }
}

TEST_F(FixSolutionsTest, NoonOnAMovingShipGivesTheGreatestAltitudeAndTheLatitudeAtNoon) {
  // The Sun read at its greatest altitude (found by PyEphem) from a ship
  // running 180 at 20 kn from 41 05.0 N at 16:00.
  const MadeLog made = Make("noon-20kn");
  const size_t mark = made.Text.find("# greatest ");
  ASSERT_NE(mark, std::string::npos);
  const almanac::Instant greatest =
      almanac::InstantOf(almanac::ParseTime(made.Text.substr(mark + 11, 20)));
  const nlohmann::json j = Json(made.Text, "");
  ASSERT_FALSE(j.is_null());
  ASSERT_EQ(j["fix"]["noon_sights"].size(), 1u) << j["fix"];
  const nlohmann::json& noon = j["fix"]["noon_sights"][0];
  const auto instant = [](const nlohmann::json& t) {
    return almanac::InstantOf(almanac::ParseTime(t.get<std::string>()));
  };
  EXPECT_NEAR(fix::HoursBetween(greatest, instant(noon["greatest_altitude"])) * 3600, 0, 10)
      << "want PyEphem's greatest altitude within 10 s";
  // Worked by hand: R = 20 + 0.2 (the Sun's declination) = 20.2'/h, L 40 51,
  // d 23 10 S: T = 15.28 s x 20.2 x (0.865 + 0.428) = 399 s after the passage,
  // and the greatest stands R T / 2 = 1.1' above the meridian altitude.
  EXPECT_NEAR(noon["greatest_after_passage_min"].get<double>(), 399.0 / 60, 0.1);
  EXPECT_NEAR(noon["greatest_above_meridian_arcmin"].get<double>(), 1.1, 0.05);
  const double hoursToNoon =
      fix::HoursBetween(almanac::InstantOf(almanac::ParseTime("2026-12-30T16:00:00Z")),
                        instant(noon["meridian_passage"]));
  const double latAtNoonArcmin = (41.0833 * 60) - 20 * hoursToNoon;
  EXPECT_NEAR(noon["lat_at_noon_deg"].get<double>() * 60, latAtNoonArcmin, 0.3);

  const testing::CliRun text = Run(made.Text, "");
  EXPECT_NE(text.Out.find("min after the passage"), std::string::npos) << text.Out;
  ExpectWithin80Columns(text.Out);
}

// The lines alone are searched along the [dr]'s one course and speed: a log
// whose track changes course, or whose sights carry DRs of their own, is
// refused rather than searched along the wrong track.
TEST_F(FixSolutionsTest, NoDrRefusesATrackOfSeveralCourses) {
  const MadeLog legs = Make("legs");
  for (const std::string& log : {legs.Text, WithoutDrPosition(legs.Text)}) {
    const testing::CliRun run = Run(log, log == legs.Text ? "--no-dr" : "");
    EXPECT_EQ(run.Status, 2) << run.Out;
    EXPECT_EQ(run.Err,
              "sextaro-cli: --no-dr: a fix from the lines alone takes the [dr]'s one course and "
              "speed: its [[leg]] entries need a DR position\n");
  }
  const testing::CliRun ownDrs = Run(Make("legs --sight-dr --no-legs").Text, "--no-dr");
  EXPECT_EQ(ownDrs.Status, 2) << ownDrs.Out;
  EXPECT_NE(ownDrs.Err.find(": sight 1: a sight's own DR needs a DR in [dr] too"),
            std::string::npos)
      << ownDrs.Err;
}

// Five shots of the Sun across the meridian are one run and one noon, from
// the shot nearest the run's middle time.
TEST_F(FixSolutionsTest, ARunAcrossTheMeridianGivesOneNoon) {
  const nlohmann::json j = Json(Make("noon-run").Text, "");
  if (j.is_null()) return;
  ASSERT_EQ(j["runs"].size(), 1u);
  ASSERT_EQ(j["fix"]["noon_sights"].size(), 1u) << j["fix"]["noon_sights"].dump();
  EXPECT_EQ(j["fix"]["noon_sights"][0]["sight"], 3);
}

}  // namespace
}  // namespace sextaro
