// The fix command at the edges of its inputs, run as a user runs it: lines
// that make no fix, lines that disagree, times far from the DR, a DR run into
// a pole, long logs, and random logs of the hard cases. Every run is a
// position within range, a plain "no fix", or a refusal in one line.
#include <gtest/gtest.h>

#include <cmath>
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

// The README's log: three sights that make a good fix.
const char* const kReadmeLog = R"([observer]
height_of_eye_m = 2.5
index_error_arcmin = 1.5
temperature_c = 10
pressure_hpa = 1010

[dr]
time = "2026-12-30T19:00:00Z"
lat = "41 10.0 N"
lon = "070 15.0 W"
course_deg = 235
speed_kn = 6.5

[[sight]]
time = "2026-12-30T19:10:00Z"
body = "Sun"
hs = "17 11.2"
limb = "lower"

[[sight]]
time = "2026-12-30T22:05:12Z"
body = "Capella"
hs = "34 37.0"
note = "free text, kept"

[[sight]]
time = "2026-12-30T22:07:40Z"
body = "Vega"
hs = "30 10.2"
)";

// A log made from a known track by the reference (make_sight_log.py).
std::string MadeLog(const std::string& arguments) {
  const testing::CommandRun run = testing::RunCommand(std::string("/usr/bin/python3 ") +
                                                      SEXTARO_SIGHT_LOG_SCRIPT + " " + arguments);
  EXPECT_EQ(run.Status, 0) << arguments;
  return run.Out;
}

// The program's lines on stderr that are not warnings (a sanitizer's
// report of its suppressions aside).
std::vector<std::string> Refusals(const std::string& err) {
  std::vector<std::string> lines;
  std::istringstream in(err);
  for (std::string line; std::getline(in, line);)
    if (line.rfind("sextaro-cli: ", 0) == 0 && line.find("warning:") == std::string::npos)
      lines.push_back(line);
  return lines;
}

bool AllFinite(const nlohmann::json& j) {
  if (j.is_number_float()) return std::isfinite(j.get<double>());
  if (!j.is_structured()) return true;
  for (const auto& item : j)
    if (!AllFinite(item)) return false;
  return true;
}

class FixEdgesTest : public ::testing::Test {
 protected:
  testing::CliRun Run(const std::string& log, const std::string& arguments) {
    std::ofstream(folder / "sights.toml") << log;
    return testing::RunCli("fix sights.toml " + arguments, folder.Path());
  }
  std::string Read(const std::string& name) { return testing::ReadFile(folder / name); }
  void Remove(const std::string& name) { std::filesystem::remove(folder / name); }

  testing::TestFolder folder{"sextaro-fix-edges"};
};

TEST_F(FixEdgesTest, JsonCarriesTheDocumentedFields) {
  const testing::CliRun run = Run(kReadmeLog, "--format json --plot sheet.svg --method ho214");
  ASSERT_EQ(run.Status, 0) << run.Err;
  const std::string& out = run.Out;
  for (const char* field : {"\"body\"",
                            "\"time\"",
                            "\"ho_deg\"",
                            "\"index_arcmin\"",
                            "\"dip_arcmin\"",
                            "\"refraction_arcmin\"",
                            "\"hc_deg\"",
                            "\"zn_deg\"",
                            "\"semi_diameter_arcmin\"",
                            "\"fix\"",
                            "\"outcome\"",
                            "\"parallax_arcmin\"",
                            "\"lat_deg\"",
                            "\"lon_deg\"",
                            "\"intercept_nm\"",
                            "\"ellipse\"",
                            "\"major_nm\"",
                            "\"minor_nm\"",
                            "\"orientation_deg\"",
                            "\"residuals_nm\"",
                            "\"lines_disagree\"",
                            "\"ho214\"",
                            "\"ap_lat_deg\"",
                            "\"line_nearest_dr\""})
    EXPECT_NE(out.find(field), std::string::npos) << "want " << field << " in\n" << out;
  EXPECT_NE(out.find("\"index_arcmin\": -1.5"), std::string::npos) << out;
  EXPECT_NE(out.find("\"outcome\": \"fix\""), std::string::npos) << out;
  EXPECT_GT(std::filesystem::file_size(folder / "sheet.svg"), 1000u);
  // The log itself is left as it was.
  EXPECT_EQ(Read("sights.toml"), kReadmeLog);
}

TEST_F(FixEdgesTest, LinesThatBarelyCrossMakeNoFixAndLinesThatDisagreeAreFlagged) {
  const struct {
    const char* scenario;
    int status;
    const char* outcome;
    bool disagree;
  } cases[] = {
      // Two stars at 72 S whose lines run all but parallel.
      {"peacock-72s", 0, "no_crossing", false},
      // One star twice, a minute apart.
      {"deneb-minute", 0, "no_crossing", false},
      // Capella rising opposite the setting Sun, crossing at 5 deg.
      {"capella-low-sun", 0, "no_crossing", false},
      // Three lines well spread, each some 20 to 70 NM off.
      {"disagree", 1, "fix", true},
  };
  for (const auto& c : cases) {
    const std::string log = MadeLog(c.scenario);
    Remove("out.json");
    Remove("sheet.svg");
    const testing::CliRun run = Run(log, "--format json -o out.json --plot sheet.svg");
    EXPECT_EQ(run.Status, c.status) << c.scenario << ": " << run.Err;
    // The work is written whatever the outcome: the flag is in it.
    const nlohmann::json doc = nlohmann::json::parse(Read("out.json"), nullptr, false);
    ASSERT_FALSE(doc.is_discarded()) << c.scenario;
    const nlohmann::json& fix = doc["fix"];
    EXPECT_EQ(fix["outcome"], c.outcome) << c.scenario;
    EXPECT_EQ(fix["lines_disagree"], c.disagree) << c.scenario;
    EXPECT_EQ(fix["lat_deg"].is_null(), std::string(c.outcome) != "fix") << c.scenario;
    EXPECT_GT(std::filesystem::file_size(folder / "sheet.svg"), 1000u) << c.scenario;
    if (c.disagree) {
      EXPECT_EQ(Refusals(run.Err),
                std::vector<std::string>{"sextaro-cli: the lines disagree: a residual of 62.9 "
                                         "NM, beyond the 5.0 NM a sextant sight misses by"});
    } else {
      EXPECT_EQ(Refusals(run.Err), std::vector<std::string>{}) << c.scenario;
      const testing::CliRun text = Run(log, "");
      EXPECT_NE(text.Out.find("\nNo fix at "), std::string::npos) << text.Out;
      EXPECT_NE(text.Out.find("less than the 10.0° a fix needs"), std::string::npos) << text.Out;
    }
  }
}

TEST_F(FixEdgesTest, FarTimesAndRunsIntoAPoleAreRefusedWithTheReason) {
  const std::string farSight = std::string(kReadmeLog)
                                   .replace(std::string(kReadmeLog).find("2026-12-30T22:07:40Z"),
                                            20, "2029-01-02T17:05:00Z");
  const std::string noSpeed =
      std::string(kReadmeLog).replace(std::string(kReadmeLog).find("speed_kn = 6.5"), 14, "");
  const struct {
    std::string log, arguments;
    int status;
    std::string want;
  } cases[] = {
      {kReadmeLog, "--at 2027-12-30T23:00Z", 2,
       "sextaro-cli: --at: 2027-12-30T23:00:00Z is 365 days after the first sight "
       "2026-12-30T19:10:00Z"},
      {kReadmeLog, "--at 2026-11-30T00:00Z", 2,
       "sextaro-cli: --at: 2026-11-30T00:00:00Z is 31 days before the first sight"},
      // Allowed, the year's run on 235 reaches the South Pole.
      {kReadmeLog, "--at 2027-12-30T23:00Z --long-run", 2,
       "sextaro-cli: sights.toml:7:1: dr: the DR's rhumb line reaches the South Pole before "
       "2027-12-30T23:00:00Z, where its longitude is undefined"},
      // Allowed, the month's run back on 055 ends near the North Pole: the
      // fix of the last sight run back there, with its residuals.
      {kReadmeLog, "--at 2026-11-30T00:00Z --long-run", 0,
       "  position     87°05.4'N 165°40.8'E\n  ellipse      4.1 NM by 0.1 NM, major axis "
       "052.7°\n  residuals    +1.6 +1.8 +0.7 NM\n"},
      {farSight, "", 2,
       "sextaro-cli: sights.toml:26:1: sight 3: 2029-01-02T17:05:00Z is 734 days after the DR "
       "time 2026-12-30T19:00:00Z"},
      {noSpeed, "", 2,
       "sextaro-cli: sights.toml:11:14: dr: course_deg: give course_deg and speed_kn together"},
  };
  for (const auto& c : cases) {
    const testing::CliRun run = Run(c.log, c.arguments);
    EXPECT_EQ(run.Status, c.status) << c.arguments << ": " << run.Err;
    if (c.status == 0) {
      EXPECT_NE(run.Out.find(c.want), std::string::npos) << run.Out;
      continue;
    }
    const std::vector<std::string> lines = Refusals(run.Err);
    ASSERT_EQ(lines.size(), 1u) << run.Err;
    EXPECT_EQ(lines[0].substr(0, c.want.size()), c.want) << c.arguments;
  }
}

TEST_F(FixEdgesTest, TheFixOfAHundredSightsFitsEightyColumns) {
  std::string log = kReadmeLog;
  const std::string sights = log.substr(log.find("[[sight]]"));
  for (int k = 0; k < 33; ++k) log += "\n" + sights;
  const testing::CliRun run = Run(log, "");
  ASSERT_EQ(run.Status, 0) << run.Err;
  std::istringstream out(run.Out);
  size_t residuals = 0;
  bool inResiduals = false;
  for (std::string line; std::getline(out, line);) {
    EXPECT_LE(cli::Columns(line), 80u) << line;
    if (line.rfind("  residuals", 0) == 0) inResiduals = true;
    if (inResiduals) {
      std::istringstream words(line);
      for (std::string w; words >> w;) residuals += w[0] == '+' || w[0] == '-';
      inResiduals = line.find(" NM") == std::string::npos;
    }
  }
  EXPECT_EQ(residuals, 102u) << run.Out;
}

TEST_F(FixEdgesTest, ALogBeyondItsLimitIsRefusedInOneLine) {
  std::string log = std::string(kReadmeLog).substr(0, std::string(kReadmeLog).find("[[sight]]"));
  for (int k = 0; k <= 100000; ++k)
    log += "[[sight]]\ntime = \"2026-12-30T22:07:40Z\"\nbody = \"Vega\"\nhs = 30.17\n";
  const testing::CliRun run = Run(log, "");
  EXPECT_EQ(run.Status, 2);
  EXPECT_EQ(run.Err, "sextaro-cli: sights.toml: 100001 sights: a log holds at most 100000\n");
  EXPECT_EQ(run.Out, "");
}

// Random logs of the hard cases, as the reference makes them from a known
// track (a few read minutes wrong): the DR near a pole, one body shot again
// and again, running fixes above 74 deg, any body and time.
TEST_F(FixEdgesTest, RandomLogsGiveAPositionANoFixOrARefusal) {
  for (int seed = 1; seed <= 40; ++seed) {
    const std::string log = MadeLog("random " + std::to_string(seed));
    std::string at;
    if (const size_t line = log.find("# at "); line != std::string::npos)
      at = " --at " + log.substr(line + 5, log.find('\n', line) - line - 5);
    const testing::CliRun run = Run(log, "--format json" + at);
    const std::string where = "seed " + std::to_string(seed) + at + ": " + run.Err;
    ASSERT_TRUE(run.Status == 0 || run.Status == 1 || run.Status == 2) << where;
    if (run.Status != 0) {
      EXPECT_EQ(Refusals(run.Err).size(), 1u) << where;
    }
    if (run.Status == 2) continue;
    const nlohmann::json doc = nlohmann::json::parse(run.Out, nullptr, false);
    ASSERT_FALSE(doc.is_discarded()) << where;
    EXPECT_TRUE(AllFinite(doc)) << where;
    const nlohmann::json& fix = doc["fix"];
    if (fix["lat_deg"].is_null()) continue;
    EXPECT_LE(std::fabs(fix["lat_deg"].get<double>()), 90) << where;
    EXPECT_LE(std::fabs(fix["lon_deg"].get<double>()), 180) << where;
    // A fix is flagged exactly when its lines disagree.
    EXPECT_EQ(run.Status == 1, fix["lines_disagree"].get<bool>()) << where;
  }
}

}  // namespace
}  // namespace sextaro
