// sextaro-cli lunar as a user runs it: every step of the clearing within 80
// columns, a longitude the altitude cannot give flagged, and each bad value
// or lunar that gives no time refused in one line with nothing written.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/lunar/MadeLunar.h"
#include "tests/support/CliRun.h"

namespace sextaro {
namespace {

// Runs the command through RunCli in a TestFolder and judges it from outside, by exit status,
// error text, output and files left behind. Two tests take their arguments from SunLunar, which
// has MakeLunar produce the sextant readings for a known instant and pairs them with a watch time
// that is off; the third writes its arguments out by hand. Three outcomes are told apart: status 0
// for a full result, 1 for a time without a longitude, 2 for refused input.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Counts UTF-8 characters, not bytes, by skipping continuation bytes (binary 10xxxxxx): "15°00.0'"
// is 9 bytes but 8 columns. This takes a character to be one column wide.
std::size_t Columns(const std::string& line) {
  std::size_t n = 0;
  for (unsigned char c : line) n += (c & 0xC0) != 0x80;
  return n;
}

// The Sun's lunar of the accuracy test, with its altitudes, the watch two
// minutes fast.
std::string SunLunar(const char* ut, const char* watch) {
  const testing::MadeLunar made = testing::MakeLunar("Sun", ut, 35, -75);
  // ASSERT_TRUE cannot be used in a function that returns a value, so a failed reference run is
  // recorded here and the command is still built, with whatever readings were parsed.
  EXPECT_TRUE(made.Made);
  char args[512];
  // The DR is put 24' of longitude west of the place the lunar was made at, so the command does
  // not start from the true position. kMadeObserver must match the observer the readings were made
  // for, or the altitudes would be corrected by the wrong amounts.
  std::snprintf(args, sizeof args,
                "lunar --body Sun --limb near --distance %.8f --time %s --dr '35N 075 24W' "
                "--moon-hs %.8f --body-hs %.8f %s",
                made.DistanceDeg, watch, made.MoonHsDeg, made.BodyHsDeg, testing::kMadeObserver);
  return args;
}

TEST(LunarCommandTest, TheTextShowsEveryStepWithinEightyColumns) {
  const testing::TestFolder dir("lunar-text");
  const testing::CliRun run =
      testing::RunCli(SunLunar("2027-01-02 15:00:00", "2027-01-02T15:02:00Z"), dir.Path());
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Err, "");
  for (const std::string& line : Lines(run.Out)) EXPECT_LE(Columns(line), 80u) << line;
  // Labels are searched for anywhere in the output, so their order and values are not checked. The
  // two spaces after UT keep other mentions of UT from matching.
  for (const char* step :
       {"Hs", "index", "dip", "refraction", "parallax", "geocentric", "augmentation", "contraction",
        "Moon's near limb", "Sun's near limb", "apparent", "cleared", "UT  ", "watch error",
        "sensitivity", "longitude"})
    EXPECT_NE(run.Out.find(step), std::string::npos) << "want the step " << step << "\n" << run.Out;
}

// At 75° W local mean time is five hours behind, so 16:50 UT is 11:50, with the Sun close to the
// meridian. The time must still be written, and lon_deg stays in the JSON as null.
TEST(LunarCommandTest, ABodyNearTheMeridianGivesTheTimeButNoLongitude) {
  const testing::TestFolder dir("lunar-meridian");
  const testing::CliRun run = testing::RunCli(
      SunLunar("2027-01-02 16:50:00", "2027-01-02T16:51:00Z") + " --format json", dir.Path());
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Err,
            "sextaro-cli: no longitude: the body is within 15 degrees of the meridian: its "
            "altitude gives the latitude, not the longitude\n");
  EXPECT_NE(run.Out.find("\"watch_error_s\""), std::string::npos) << run.Out;
  EXPECT_NE(run.Out.find("\"lon_deg\": null"), std::string::npos) << run.Out;
}

TEST(LunarCommandTest, EachBadValueOrLunarWithoutATimeIsRefusedInOneLine) {
  const std::string sun =
      "lunar --body Sun --limb near --time 2027-01-02T15:02:00Z --dr '35N 75W' ";
  // The altitudes 10 and 60 show one kind of impossible lunar: they differ by 50 degrees, so the
  // centres cannot be 20 apart.
  const struct {
    std::string arguments;
    std::string refusal;  // within the one line
  } cases[] = {
      {"lunar --body Moon --limb near --distance 50 --time 2027-01-02T15:02:00Z --dr '35N 75W'",
       "--body: a lunar distance is measured from the Moon to another body"},
      {"lunar --body Regulis --limb near --distance 50 --time 2027-01-02T15:02:00Z --dr '35N 75W'",
       "--body: unknown body \"Regulis\" (did you mean \"Regulus\"?)"},
      {"lunar --body Sun --limb far --distance 50 --time 2027-01-02T15:02:00Z --dr '35N 75W'",
       "--limb: the Moon's limb away from the Sun is its dark one"},
      {"lunar --body Sun --limb middle --distance 50 --time 2027-01-02T15:02:00Z --dr '35N 75W'",
       "near|far"},
      {sun + "--distance 200", "--distance: a distance is more than 0 and less than 180 degrees"},
      {sun + "--distance 57 --moon-hs=-5", "--moon-hs: a sextant altitude is not negative"},
      {"lunar --body Sun --limb near --distance 50 --time 2027-13-01T00:00Z --dr '35N 75W'",
       "--time:"},
      {sun + "--distance 57 --height-of-eye-m 200", "--height-of-eye-m"},
      // Hamal is 5 degrees from the Moon.
      {"lunar --body Hamal --limb near --distance '4 50' --time 2026-12-20T12:00Z --dr '35N 75W' "
       "--moon-hs 40 --body-hs 42",
       "from the Moon (cleared): a lunar needs 15°00.0' or more"},
      {sun + "--distance 20 --moon-hs 10 --body-hs 60",
       "(centre to centre) is less than the difference of the altitudes"},
      // The Moon at its farthest south: its distance from Polaris stands still.
      {"lunar --body Polaris --limb near --distance '118 05' --time 2027-01-05T22:00Z "
       "--dr '5N 60W' --moon-hs 40 --body-hs 5",
       "s of time, beyond the 300 s that gives a time"},
      {sun + "--distance 100", "--distance: no instant within 12 hours of the watch time"},
      {"lunar --body Sun --limb near --distance 57 --time 2027-01-02T15:02:00Z --dr '35N 105E'",
       "--time: the Moon is computed at the DR at"},
  };
  const testing::TestFolder dir("lunar-refused");
  for (const auto& c : cases) {
    // The output file is asked for so that its absence can prove the refusal came before writing.
    const testing::CliRun run = testing::RunCli(c.arguments + " -o out.txt", dir.Path());
    EXPECT_EQ(run.Status, 2) << c.arguments << "\n" << run.Err;
    EXPECT_EQ(run.Err.rfind("sextaro-cli: ", 0), 0u) << run.Err;
    EXPECT_NE(run.Err.find(c.refusal), std::string::npos)
        << c.arguments << "\nwant " << c.refusal << "\ngot " << run.Err;
    // The first newline must be the last character. An empty Err would pass here, npos being equal
    // to 0 - 1, but it fails the prefix check above.
    EXPECT_EQ(run.Err.find('\n'), run.Err.size() - 1) << "want one line, got " << run.Err;
    EXPECT_FALSE(std::filesystem::exists(dir / "out.txt")) << c.arguments;
  }
}

}  // namespace
}  // namespace sextaro
