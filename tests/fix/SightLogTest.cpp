// The sight log's reader and the fix command's refusals: each problem with
// its line, column and sight, nothing printed, no file written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "sightlog/SightLog.h"
#include "tests/support/CliRun.h"

namespace sextaro {
namespace {

const char* const kLog = R"([observer]
height_of_eye_m = 2.5
index_error_arcmin = 1.5

[dr]
time = "2026-12-30T20:00:00Z"
lat = "41 10.0 N"
lon = "070 15.0 W"
course_deg = 235
speed_kn = 6.5

[[sight]]
time = "2026-12-30T20:05:12Z"
body = "Capella"
hs = "17 32.4"
note = "free text, kept"

[[sight]]
time = 2026-12-30T20:09:00Z
body = "Sun"
hs = 10.5
limb = "upper"
)";

// Replaces the first match. When nothing matches, the expectation records it and
// std::string::replace then throws out_of_range, which ends the test.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return text.replace(at, from.size(), to);
}

TEST(SightLogTest, ReadsTheObserverTheDrAndEverySight) {
  const sightlog::SightLog log = sightlog::ReadSightLog(kLog, "sights.toml");
  EXPECT_DOUBLE_EQ(log.Observer.HeightOfEyeM, 2.5);
  EXPECT_DOUBLE_EQ(log.Observer.IndexErrorArcmin, 1.5);
  // kLog gives neither temperature nor pressure, so 10 and 1010 are the reader's defaults.
  EXPECT_DOUBLE_EQ(log.Observer.TemperatureC, 10);
  EXPECT_DOUBLE_EQ(log.Observer.PressureHpa, 1010);
  EXPECT_NEAR(log.Dr.At.LatDeg, 41 + 10.0 / 60, 1e-12);
  // West is negative: 070 15.0 W reads as -70.25.
  EXPECT_NEAR(log.Dr.At.LonDeg, -(70 + 15.0 / 60), 1e-12);
  ASSERT_EQ(log.Sights.size(), 2u);
  EXPECT_EQ(log.Sights[0].Body.Name, "Capella");
  EXPECT_NEAR(log.Sights[0].HsDeg, 17 + 32.4 / 60, 1e-12);
  // A star given without a limb reads as Center; the Sun without one is refused in the next test.
  EXPECT_EQ(log.Sights[0].ObservedLimb, fix::Limb::Center);
  EXPECT_EQ(log.Sights[0].Note, "free text, kept");
  EXPECT_EQ(log.Sights[1].ObservedLimb, fix::Limb::Upper);
  EXPECT_NEAR(log.Sights[1].HsDeg, 10.5, 1e-12);
  // A TOML date-time and a quoted time read alike: 3 min 48 s apart.
  EXPECT_NEAR(fix::HoursBetween(log.Sights[0].Time, log.Sights[1].Time) * 3600, 228, 1e-3);
  // A sight's place is its [[sight]] line, here 18, and its number counts from 1 while the vector
  // counts from 0.
  EXPECT_EQ(log.Places[1].Where, "sights.toml:18:1: sight 2");
}

TEST(SightLogTest, RefusesEachProblemWithItsPlace) {
  const struct {
    std::string from, to, want;
  } cases[] = {
      {"hs = \"17 32.4\"", "hs = \"17 72.4\"",
       "sights.toml:15:6: sight 1: hs: minutes must be below 60 in \"17 72.4\""},
      {"hs = \"17 32.4\"", "hs = \"-0 12.4\"",
       "sights.toml:15:6: sight 1: hs: a sextant altitude is not negative"},
      {"body = \"Capella\"", "body = \"Capela\"",
       "sights.toml:14:8: sight 1: body: unknown body \"Capela\""},
      {"hs = \"17 32.4\"\n", "", "sights.toml:12:1: sight 1: missing \"hs\""},
      {"limb = \"upper\"", "limb = \"top\"",
       "sights.toml:22:8: sight 2: limb: must be \"lower\" or \"upper\", not \"top\""},
      {"limb = \"upper\"\n", "", "sights.toml:18:1: sight 2: missing \"limb\""},
      {"note = ", "nte = ", "sights.toml:16:1: sight 1: unknown key \"nte\""},
      {"lat = \"41 10.0 N\"", "lat = \"91 10.0 N\"", "sights.toml:7:7: dr: lat: "},
      {"height_of_eye_m = 2.5", "height_of_eye_m = 250",
       "sights.toml:2:19: observer: height_of_eye_m: 250 is out of range (0 to 100)"},
      {"time = \"2026-12-30T20:05:12Z\"", "time = \"2026-12-32T20:05:12Z\"",
       "sights.toml:13:8: sight 1: time: "},
      {"[dr]", "[dr\n", "sights.toml:5:4: "},
      {"[observer]\n", "[observers]\n", "sights.toml:1:2: unknown key \"observers\""},
      // A run needs a course and a speed; one alone is not taken with a zero.
      {"speed_kn = 6.5\n", "", "sights.toml:9:14: dr: course_deg: give course_deg and speed_kn"},
      {"course_deg = 235\n", "", "sights.toml:9:12: dr: speed_kn: give course_deg and speed_kn"},
      // TOML's own values: a local date-time has no zone, numbers are degrees.
      {"time = 2026-12-30T20:09:00Z", "time = 2026-12-30T20:09:00",
       "sights.toml:19:8: sight 2: time: a TOML date-time without Z is a local time"},
      {"hs = 10.5", "hs = 95.5", "sights.toml:21:6: sight 2: hs: 95.5 is out of range (-90 to 90"},
      {"hs = 10.5", "hs = inf", "sights.toml:21:6: sight 2: hs: inf is out of range"},
      {"lat = \"41 10.0 N\"", "lat = -91", "sights.toml:7:7: dr: lat: -91 is out of range"},
  };
  for (const auto& c : cases) {
    // Caught by hand, since the message is checked as well as the type. ADD_FAILURE does not stop
    // the loop, so the remaining cases still run; an exception of another type would end the test.
    try {
      sightlog::ReadSightLog(Replaced(kLog, c.from, c.to), "sights.toml");
      ADD_FAILURE() << "want \"" << c.want << "\" for " << c.to << ", got no error";
    } catch (const sightlog::SightLogError& e) {
      // Only the start is compared, so a case may leave out the tail of the message, as the one
      // ending in "dr: lat: " does.
      EXPECT_EQ(std::string(e.what()).substr(0, c.want.size()), c.want)
          << "want " << c.want << "\n got " << e.what();
    }
  }
}

// The real program: a refused log prints one line on stderr, nothing on
// stdout, exit status 2, and neither the output nor the plot is written.
class FixCommandTest : public ::testing::Test {
 protected:
  testing::CliRun Run(const std::string& log, const std::string& arguments) {
    // The temporary stream closes the file at the end of this statement, before the program opens
    // it.
    std::ofstream(folder / "sights.toml") << log;
    return testing::RunCli("fix sights.toml " + arguments, folder.Path());
  }
  std::string Read(const std::string& name) { return testing::ReadFile(folder / name); }

  testing::TestFolder folder{"sextaro-fix"};
};

TEST_F(FixCommandTest, ARefusedSightNamesItsLineAndWritesNothing) {
  const struct {
    std::string from, to, want;
  } cases[] = {
      // Sirius rises some three hours later.
      {"body = \"Capella\"", "body = \"Sirius\"",
       "sextaro-cli: sights.toml:12:1: sight 1: Sirius is below the horizon at the DR"},
      {"hs = \"17 32.4\"", "hs = \"89 12.4\"",
       "sextaro-cli: sights.toml:12:1: sight 1: Hs is impossible from the DR"},
      {"hs = \"17 32.4\"", "hs = \"17 62.4\"",
       "sextaro-cli: sights.toml:15:6: sight 1: hs: minutes must be below 60"},
  };
  for (const auto& c : cases) {
    // Both output files are asked for, so their absence below shows that the refusal left neither
    // behind.
    const testing::CliRun run = Run(Replaced(kLog, c.from, c.to), "-o out.txt --plot sheet.png");
    EXPECT_EQ(run.Status, 2) << c.to;
    EXPECT_EQ(run.Err.substr(0, c.want.size()), c.want) << run.Err;
    EXPECT_EQ(std::count(run.Err.begin(), run.Err.end(), '\n'), 1) << run.Err;
    EXPECT_EQ(run.Out, "");
    EXPECT_FALSE(std::filesystem::exists(folder / "out.txt"));
    EXPECT_FALSE(std::filesystem::exists(folder / "sheet.png"));
  }
}

}  // namespace
}  // namespace sextaro
