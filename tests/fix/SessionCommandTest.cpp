// The fix command on sight sessions, run as a user runs it: the runs of
// shots in text, JSON and their picture; the new keys refused in one line
// with nothing written; low sights warned of; a run that scatters flagged.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "cli/WrapWords.h"
#include "tests/support/CliRun.h"
#include "tests/support/RunCommand.h"

namespace sextaro {
namespace {

// Returns the log that the Python script prints on stdout. The status check is EXPECT because
// gtest's ASSERT macros need a void function, so a failed script is reported and the test goes on
// with whatever was printed.
std::string MadeLog(const std::string& arguments) {
  const testing::CommandRun run = testing::RunCommand(std::string("/usr/bin/python3 ") +
                                                      SEXTARO_SIGHT_LOG_SCRIPT + " " + arguments);
  EXPECT_EQ(run.Status, 0) << arguments;
  return run.Out;
}

// Changes the first match only, which matters where a string occurs twice: 22:05:00Z stands both
// in the DR and in the first sight. A missing match is reported and the text returned as it was.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// The README's log of a run: four shots of Capella a minute apart, the
// last a blunder of 5', and one of Vega.
const char* const kRunLog = R"([observer]
height_of_eye_m = 2.5

[dr]
time = "2026-12-30T22:05:00Z"
lat = "41 10.0 N"
lon = "070 15.0 W"

[[sight]]
time = "2026-12-30T22:05:00Z"
body = "Capella"
hs = "34 53.4"

[[sight]]
time = "2026-12-30T22:06:00Z"
body = "Capella"
hs = "35 02.6"

[[sight]]
time = "2026-12-30T22:07:00Z"
body = "Capella"
hs = "35 12.3"

[[sight]]
time = "2026-12-30T22:08:00Z"
body = "Capella"
hs = "35 26.5"

[[sight]]
time = "2026-12-30T22:08:40Z"
body = "Vega"
hs = "29 47.0"
)";

// gtest builds a new fixture for each test, with its own folder member. The log lies in that
// folder and the program is run with its path, so relative names in the arguments land there too.
class SessionCommandTest : public ::testing::Test {
 protected:
  testing::CliRun Run(const std::string& log, const std::string& arguments) {
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // log before the program reads it. Opening truncates, so a later call replaces the earlier
    // log.
    std::ofstream(folder / "sights.toml") << log;
    return testing::RunCli("fix sights.toml " + arguments, folder.Path());
  }
  bool Exists(const std::string& name) { return std::filesystem::exists(folder / name); }

  testing::TestFolder folder{"sextaro-fix-session"};
};

TEST_F(SessionCommandTest, RunsShowInTextJsonAndTheirPicture) {
  // The checks below rest on the script's log holding 15 sights in three runs, the first of them
  // five shots of Kochab with one blunder.
  const std::string log = MadeLog("runs 2");
  const testing::CliRun json = Run(log, "--format json -o out.json --plot-runs runs.png");
  ASSERT_EQ(json.Status, 0) << json.Err;
  EXPECT_GT(std::filesystem::file_size(folder / "runs.png"), 10000u);
  const nlohmann::json doc = nlohmann::json::parse(testing::ReadFile(folder / "out.json"));
  ASSERT_EQ(doc["runs"].size(), 3u);
  const nlohmann::json& run = doc["runs"][0];
  EXPECT_EQ(run["body"], "Kochab");
  EXPECT_EQ(run["shots"], nlohmann::json({1, 2, 3, 4, 5}));
  for (const char* field : {"slope_arcmin_per_min", "computed_slope_arcmin_per_min",
                            "residuals_arcmin", "rejected", "middle_time", "intercept_nm"})
    EXPECT_TRUE(run.contains(field)) << field;
  EXPECT_EQ(run["residuals_arcmin"].size(), 5u);
  // A rejected shot keeps its place and its residual, which is why five residuals are expected
  // above; the flag alone marks it.
  EXPECT_EQ(std::count(run["rejected"].begin(), run["rejected"].end(), true), 1);
  // Each run gives the fix one line, so three residuals answer to three runs. The inner braces
  // build an object with the key "run", the outer ones an array of them.
  EXPECT_EQ(doc["fix"]["lines"], nlohmann::json({{{"run", 1}}, {{"run", 2}}, {{"run", 3}}}));
  EXPECT_EQ(doc["fix"]["residuals_nm"].size(), 3u);

  const testing::CliRun text = Run(log, "");
  ASSERT_EQ(text.Status, 0) << text.Err;
  EXPECT_NE(text.Out.find("\nRun 1: Kochab, sights 1 to 5\n"), std::string::npos) << text.Out;
  EXPECT_NE(text.Out.find("' from the line (beyond 2.0'): left out\n"), std::string::npos);
  EXPECT_NE(text.Out.find("Fix at 2026-12-30T22:46:"), std::string::npos);
  std::istringstream lines(text.Out);
  for (std::string line; std::getline(lines, line);) EXPECT_LE(cli::Columns(line), 80u) << line;

  // --each: every shot its own line, the blunders with them.
  const testing::CliRun each = Run(log, "--each --format json");
  const nlohmann::json eachDoc = nlohmann::json::parse(each.Out);
  EXPECT_EQ(eachDoc["runs"].size(), 0u);
  // Without grouping, each of the 15 shots is a line of its own, against three lines when the runs
  // are fitted.
  EXPECT_EQ(eachDoc["fix"]["residuals_nm"].size(), 15u);
}

TEST_F(SessionCommandTest, EachNewKeyIsRefusedInOneLineAndNothingIsWritten) {
  const std::string log = kRunLog;
  const std::string lastSight = "time = \"2026-12-30T22:08:40Z\"\n";
  const struct {
    std::string log, arguments, want;
  } cases[] = {
      {Replaced(log, lastSight, lastSight + "horizon = \"mirror\"\n"), "",
       "sights.toml:31:11: sight 5: horizon: must be \"sea\", \"artificial\", \"bubble\" or "
       "\"dip_short\", not \"mirror\""},
      {Replaced(log, lastSight, lastSight + "horizon = \"dip_short\"\nhorizon_distance_nm = 4\n"),
       "",
       "sights.toml:32:23: sight 5: horizon_distance_nm: the horizon is nearer than the shore: "
       "the sea horizon is 3.34 NM off from a height of eye of 2.5 m"},
      {Replaced(log, lastSight, lastSight + "horizon = \"dip_short\"\n"), "",
       "sights.toml:31:11: sight 5: a dip_short horizon needs horizon_distance_nm"},
      {Replaced(log, lastSight, lastSight + "horizon_distance_nm = 1\n"), "",
       "sights.toml:31:23: sight 5: horizon_distance_nm: only a dip_short horizon takes a "
       "distance"},
      {Replaced(log, "hs = \"29 47.0\"", "hs = \"185 10.2\"\nhorizon = \"artificial\""), "",
       "sights.toml:32:6: sight 5: hs: an artificial horizon's reading is below 180°"},
      {Replaced(log, "hs = \"29 47.0\"", "hs = \"29 47.0\"\nhorizon = \"artificial\"\nhs2 = 1"), "",
       "sights.toml:34:1: sight 5: unknown key \"hs2\""},
      {Replaced(log, lastSight, lastSight + "lat = \"41 10.0 N\"\n"), "",
       "sights.toml:31:7: sight 5: lat: give the sight's DR as lat and lon together, or neither"},
      {log + "\n[[leg]]\ntime = \"2026-12-30T21:00:00Z\"\ncourse_deg = 90\nspeed_kn = 5\n", "",
       "sights.toml:35:8: leg 1: time: 2026-12-30T21:00:00Z is not after the DR time"},
      {log + "\n[[leg]]\ntime = \"2026-12-30T23:00:00Z\"\ncourse_deg = 90\nspeed_kn = 5\n"
             "\n[[leg]]\ntime = \"2026-12-30T22:30:00Z\"\ncourse_deg = 90\nspeed_kn = 5\n",
       "", "sights.toml:40:8: leg 2: time: 2026-12-30T22:30:00Z is not after the leg before"},
      {log + "\n[[leg]]\ntime = \"2026-12-30T23:00:00Z\"\ncourse_deg = 90\n", "",
       "sights.toml:34:1: leg 1: missing \"speed_kn\""},
      // The waterline 0.1 NM off from 2.5 m dips 46': Ho of a star read at
      // the horizon is 1 1/2 degrees below it.
      {Replaced(Replaced(log, "hs = \"29 47.0\"", "hs = \"0 0.0\""), lastSight,
                lastSight + "horizon = \"dip_short\"\nhorizon_distance_nm = 0.1\n"),
       "", "sights.toml:29:1: sight 5: Ho -1°"},
      {Replaced(log, "time = \"2026-12-30T22:06:00Z\"", "time = \"2026-12-30T22:16:00Z\""),
       "--plot-runs runs.png", "--plot-runs: the log has no run of shots to draw"},
  };
  for (const auto& c : cases) {
    // The cases share one folder and nothing clears it between them, so a file written by one
    // would also fail those after it.
    const testing::CliRun run = Run(c.log, c.arguments + " -o out.txt");
    // Status 2 goes with a refusal; the scattered run in the next test ends with 1 and still
    // prints its JSON.
    EXPECT_EQ(run.Status, 2) << c.want << "\n" << run.Err;
    const std::string want = "sextaro-cli: " + c.want;
    EXPECT_EQ(run.Err.substr(0, want.size()), want) << run.Err;
    EXPECT_EQ(std::count(run.Err.begin(), run.Err.end(), '\n'), 1) << run.Err;
    EXPECT_FALSE(Exists("out.txt") || Exists("runs.png")) << c.want;
  }
}

TEST_F(SessionCommandTest, ALowSightIsWarnedOfAndAScatteredRunFlagged) {
  // Vega setting, at 4.5 deg: its refraction is uncertain; the fix is still made.
  const std::string low = Replaced(kRunLog, "hs = \"29 47.0\"", "hs = \"4 45.0\"");
  const testing::CliRun run =
      Run(Replaced(low, "2026-12-30T22:08:40Z", "2026-12-31T01:00:00Z"), "--format json");
  EXPECT_EQ(run.Status, 0) << run.Err;
  // Ha is Hs less the dip: 4°45.0' less about 2.8' for an eye 2.5 m up leaves 4°42.2', under the
  // 5° limit.
  EXPECT_NE(run.Err.find("sextaro-cli: warning: sight 5: the refraction at Ha 4°42.2' is "
                         "uncertain below 5°"),
            std::string::npos)
      << run.Err;
  // With exceptions off, bad JSON yields a discarded value instead of a throw, so the assertion
  // below can print what came out.
  const nlohmann::json doc = nlohmann::json::parse(run.Out, nullptr, false);
  ASSERT_FALSE(doc.is_discarded()) << run.Out;
  // The array counts from 0 and the messages from 1: element 4 is sight 5.
  EXPECT_EQ(doc["sights"][4]["refraction_uncertain"], true);
  EXPECT_EQ(doc["sights"][0]["refraction_uncertain"], false);

  // Shots 5' either side of the first: none can be told for the blunder.
  const std::string scattered = Replaced(kRunLog, "hs = \"35 02.6\"", "hs = \"35 07.6\"");
  // The second sight has gone up by 5.0' and the third now goes down by 5.0', while the fourth
  // already carries the log's own blunder.
  const testing::CliRun flagged =
      Run(Replaced(scattered, "hs = \"35 12.3\"", "hs = \"35 07.3\""), "--format json");
  EXPECT_EQ(flagged.Status, 1) << flagged.Err;
  // Both strings are cut at 60 characters, so the comparison ends just after "fewer".
  EXPECT_EQ(flagged.Err.substr(0, 60),
            std::string("sextaro-cli: run 1 (sights 1 to 4): the shots scatter, fewer than half")
                .substr(0, 60));
  EXPECT_EQ(nlohmann::json::parse(flagged.Out)["runs"][0]["scattered"], true);
}

}  // namespace
}  // namespace sextaro
