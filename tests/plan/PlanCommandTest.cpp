// sextaro-cli plan through the program's own command line: the options, the
// text and JSON it writes, the picture, and one-line refusals.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "cli/Run.h"

namespace sextaro::cli {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// One run of the command as a caller sees it: its exit status and what it wrote.
struct PlanRun {
  int Status;
  std::string Out;  // what went to -o
  std::string Err;
};

// Gives each test a directory of its own, named after the process and the test, so that runs side
// by side do not share files and a test can check what was left behind.
class PlanCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id in the name: other builds on the machine run these too.
    dir = fs::path(::testing::TempDir()) /
          ("plan-" + std::to_string(getpid()) + "-" +
           std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A process id can come round again, so leftovers of an earlier run are cleared first.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // Runs the command inside the test process: the program and subcommand names and -o go in front
  // of the test's own options, then the output file and the captured standard error are read back.
  // May be called several times in one test.
  PlanRun Plan(std::vector<std::string> args) {
    const fs::path out = dir / "out";
    args.insert(args.begin(), {"sextaro-cli", "plan", "-o", out.string()});
    std::vector<char*> argv;
    // The pointers lead into the strings of args, so args must not grow or change after this loop.
    for (std::string& a : args) argv.push_back(a.data());
    // A new App for every call, so that no option value carries over from the run before.
    CLI::App app;
    SetUpProgram(app, "test");
    AddPlanCommand(app);
    // Capturing starts just before the run and ends at GetCapturedStderr; the two must stay
    // paired, as gtest allows one capture of a stream at a time.
    testing::internal::CaptureStderr();
    const int status = RunCommandLine(app, static_cast<int>(argv.size()), argv.data());
    PlanRun run{status, "", testing::internal::GetCapturedStderr()};
    // If the run was refused and wrote no file, the stream does not open and Out stays empty,
    // which the refusal test relies on.
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    run.Out = text.str();
    // Removed so that the next call in the same test cannot read this run's output as its own.
    fs::remove(out);
    return run;
  }

  fs::path dir;
};

// The line of the text output that starts with `start` (after its indent).
std::string LineOf(const std::string& text, const std::string& start) {
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    // A blank line is passed over first, because substr would throw when given npos. The rfind
    // from position 0 tests the start of the line and nothing further along.
    if (line.find_first_not_of(' ') != std::string::npos &&
        line.substr(line.find_first_not_of(' ')).rfind(start, 0) == 0)
      return line;
  }
  // With no such line the result is empty, so the caller's matcher fails with a readable message.
  return "";
}

TEST_F(PlanCommandTest, TextGivesEachEventInUtAndZoneTimeAndEachTwilightsStars) {
  const PlanRun run =
      Plan({"--dr", "41 10N 070 15W", "--date", "2026-12-30", "--course", "235", "--speed", "6.5"});
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Err, "");
  // 70°15'W is 70.25 / 15 = 4.68 hours, which rounds to 5: ZD +5, and zone midnight is 05:00 UT.
  EXPECT_THAT(run.Out, HasSubstr("DR 41°10.0'N 070°15.0'W (00:00 zone time, ZD +5)\n"
                                 "The DR run on course 235°, speed 6.5 kn\n"));
  // UT and zone time five hours apart.
  EXPECT_THAT(LineOf(run.Out, "Sunrise"),
              testing::MatchesRegex("  Sunrise        2026-12-30 12:0[0-9]   "
                                    "2026-12-30 07:0[0-9]    \\+5"));
  EXPECT_THAT(LineOf(run.Out, "Noon"), HasSubstr("Sun Hc 26°"));
  // Just the date and the hour are pinned; the minutes are left free.
  EXPECT_THAT(run.Out, HasSubstr("Morning twilight: 2026-12-30 11:"));
  EXPECT_THAT(run.Out, HasSubstr("Evening twilight: 2026-12-30 22:"));
  // The names, then the reason under them.
  EXPECT_THAT(run.Out, testing::ContainsRegex("\n  Best three: [^\n]+\n {14}Zn [^\n]+gaps within"));
  EXPECT_THAT(run.Out, testing::ContainsRegex("\n  Best pair:  [^\n]+\n {14}Zn [^\n]+apart"));
}

TEST_F(PlanCommandTest, JsonHasTheDocumentedFieldsOnly) {
  const PlanRun run = Plan({"--dr", "41 10N 070 15W", "--date", "2026-12-30", "--twilight",
                            "evening", "--format", "json"});
  ASSERT_EQ(run.Status, 0) << run.Err;
  const nlohmann::json doc = nlohmann::json::parse(run.Out);
  // The names allowed, not required: an event that does not happen is left out of the object, as
  // moonrise is below.
  const std::set<std::string> eventNames{"sunrise",    "sunset",        "civil_dawn",
                                         "civil_dusk", "nautical_dawn", "nautical_dusk",
                                         "moonrise",   "moonset",       "noon"};
  for (const auto& [key, value] : doc["events"].items()) {
    EXPECT_TRUE(eventNames.count(key)) << key;
    // The zone day runs from 05:00 UT on the 30th to 05:00 UT on the 31st, so both dates can
    // appear.
    EXPECT_THAT(value.get<std::string>(), testing::MatchesRegex("2026-12-3[01]T..:..:..Z"));
  }
  EXPECT_FALSE(doc["events"].contains("moonrise"));  // none that day at the DR
  EXPECT_FALSE(doc.contains("morning"));
  const nlohmann::json& evening = doc["evening"];
  EXPECT_THAT(evening["time"].get<std::string>(), testing::StartsWith("2026-12-30T22:"));
  ASSERT_GT(evening["bodies"].size(), 10u);
  for (const nlohmann::json& body : evening["bodies"]) {
    // With the size fixed at four and the four fields read below, an added field fails here.
    EXPECT_EQ(body.size(), 4u);
    EXPECT_GE(body["hc_deg"].get<double>(), 10);
    EXPECT_TRUE(body["zn_deg"].is_number() && body["mag"].is_number() && body["name"].is_string());
  }
  EXPECT_EQ(evening["best_three"].size(), 3u);
  EXPECT_EQ(evening["best_pair"].size(), 2u);
  // The choices are given by name, not as copies of the entries in bodies.
  EXPECT_TRUE(evening["best_three"][0].is_string());
}

// At 72°N in midsummer the Sun's lowest altitude is about 72 + 23.4 - 90 = 5.4°, above both the
// horizon and -6°. At midwinter noon it reaches about 90 - 72 - 23.4 = -5.4°, so there is no
// sunset, yet it does rise past -6°; hence the night run is asked about sunset alone.
TEST_F(PlanCommandTest, PolarDayAndNightAreSaidInWords) {
  const PlanRun day = Plan({"--dr", "72N 020E", "--date", "2026-06-21"});
  ASSERT_EQ(day.Status, 0) << day.Err;
  EXPECT_THAT(LineOf(day.Out, "Sunrise"),
              HasSubstr("none: the Sun stays above the horizon all day"));
  EXPECT_THAT(LineOf(day.Out, "Civil dusk"), HasSubstr("none: the Sun stays above -6° all day"));
  EXPECT_THAT(day.Out, HasSubstr("Evening twilight: no twilight: the Sun stays above -6° all day"));
  const PlanRun night = Plan({"--dr", "72N 020E", "--date", "2026-12-21"});
  EXPECT_THAT(LineOf(night.Out, "Sunset"),
              HasSubstr("none: the Sun stays below the horizon all day"));
}

TEST_F(PlanCommandTest, ZoneTimeChangesDateWhereTheTrackCrossesTheDateLine) {
  // Eastward from 176°E at 20 knots, across 180° near noon: the morning is
  // kept in zone +12 (ZD -12) on the 30th, the evening in zone -12 (ZD +12)
  // on the 29th once more.
  const PlanRun run =
      Plan({"--dr", "10N 176E", "--date", "2026-12-30", "--course", "090", "--speed", "20"});
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_THAT(run.Out, HasSubstr("(00:00 zone time, ZD -12)"));
  // 176°E is 11.7 hours, zone +12, so 18h UT on the 29th is 06h on the 30th.
  EXPECT_THAT(LineOf(run.Out, "Sunrise"),
              testing::MatchesRegex("  Sunrise        2026-12-29 18:..   2026-12-30 06:..   -12"));
  // Sunset comes some 17.5 hours after the start: 350 miles at 20 knots, nearly 6° of longitude at
  // 10°N, which puts the ship near 178°W in zone -12. There 05h UT on the 30th is 17h on the 29th.
  EXPECT_THAT(
      LineOf(run.Out, "Sunset"),
      testing::MatchesRegex("  Sunset         2026-12-30 05:..   2026-12-29 17:..   \\+12"));
}

TEST_F(PlanCommandTest, PlotWritesTheChartInTheFormatItsNameSays) {
  for (const char* name : {"sky.png", "sky.svg", "sky.pdf"}) {
    const fs::path plot = dir / name;
    const PlanRun run =
        Plan({"--dr", "41 10N 070 15W", "--date", "2026-12-30", "--plot", plot.string()});
    ASSERT_EQ(run.Status, 0) << run.Err;
    std::ifstream in(plot, std::ios::binary);
    // Filled with zeros beforehand, so a missing or shorter file leaves bytes that do not match
    // the signature.
    std::string head(8, '\0');
    in.read(head.data(), 8);
    // The first bytes tell the formats apart; the drawing itself is not checked. The hex escape
    // ends at 89 because P is not a hex digit.
    const std::string expected = fs::path(name).extension() == ".png"   ? "\x89PNG"
                                 : fs::path(name).extension() == ".pdf" ? "%PDF"
                                                                        : "<?xml";
    EXPECT_EQ(head.substr(0, expected.size()), expected) << name;
  }
}

TEST_F(PlanCommandTest, BadInputIsRefusedWithOneLineAndStatusTwo) {
  // One thing is wrong in each case: a value out of range, a required option left out, an unknown
  // choice, or course and speed given one without the other.
  const std::vector<std::vector<std::string>> cases = {
      {"--dr", "41 75N 070 15W", "--date", "2026-12-30"},
      {"--dr", "41 10N 070 15W", "--date", "2026-13-30"},
      {"--dr", "41 10N 070 15W"},
      {"--date", "2026-12-30"},
      {"--dr", "41 10N 070 15W", "--date", "2026-12-30", "--twilight", "noon"},
      {"--dr", "41 10N 070 15W", "--date", "2026-12-30", "--format", "csv"},
      {"--dr", "41 10N 070 15W", "--date", "2026-12-30", "--plot", "sky.gif"},
      {"--dr", "41 10N 070 15W", "--date", "2026-12-30", "--speed", "6.5"},
      {"--dr", "41 10N 070 15W", "--date", "2026-12-30", "--course", "235"},
      {"--dr", "41 10N 070 15W", "--date", "2026-12-30", "--course", "400", "--speed", "5"},
      {"--dr", "41 10N 070 15W", "--date", "2026-12-30", "--course", "90", "--speed", "-1"},
  };
  for (const auto& args : cases) {
    const PlanRun run = Plan(args);
    // Labels a failure with the case it came from. The case with two arguments has no args[2],
    // hence the size test.
    const std::string shown = args.size() > 2 ? args[2] + " " + args.back() : args.back();
    EXPECT_EQ(run.Status, 2) << shown;
    EXPECT_EQ(run.Err.rfind("sextaro-cli: ", 0), 0u) << run.Err;
    // The first newline must be the last character. On empty text both sides would be npos and
    // agree, so the prefix check above is what demands a message.
    EXPECT_EQ(run.Err.find('\n'), run.Err.size() - 1) << "one line: " << run.Err;
    EXPECT_EQ(run.Out, "") << shown;
  }
  // Plan has already removed its own output file, so whatever is found here was left by a refused
  // run.
  EXPECT_TRUE(fs::is_empty(dir));
}

}  // namespace
}  // namespace sextaro::cli
