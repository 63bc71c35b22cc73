// [[lunar]] in the sight log: the time from the Moon corrects every time of
// a log whose watch is wrong, so that its fix comes back to the truth; and
// the entries that give no time are refused with their place.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "almanac/Time.h"
#include "tests/lunar/MadeLunar.h"
#include "tests/support/CliRun.h"

namespace sextaro {
namespace {

constexpr double kLatDeg = 35;
constexpr double kLonDeg = -70;
constexpr const char* kTruthUt = "2026-12-22 06:00:00";
constexpr double kWatchFastS = 90;

std::string Num(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.8f", value);
  return text;
}

// Three stars and a lunar of Regulus taken at once from the true place, the
// watch 90 s fast, the DR some miles off.
std::string MadeLog(const std::string& lunarBody) {
  const std::string watch = almanac::IsoText(
      almanac::Later(almanac::InstantOf(almanac::ParseTime(kTruthUt)), kWatchFastS));
  std::string log =
      "[observer]\nheight_of_eye_m = 3\nindex_error_arcmin = 1.2\ntemperature_c = 18\n"
      "pressure_hpa = 1022\n\n[dr]\ntime = \"" +
      watch + "\"\nlat = 35.1\nlon = -70.2\n";
  for (const char* star : {"Regulus", "Aldebaran", "Dubhe"}) {
    const testing::MadeLunar made = testing::MakeLunar(star, kTruthUt, kLatDeg, kLonDeg);
    EXPECT_TRUE(made.Made) << star;
    log += std::string("\n[[sight]]\ntime = \"") + watch + "\"\nbody = \"" + star +
           "\"\nhs = " + Num(made.BodyHsDeg) + "\n";
  }
  const testing::MadeLunar lunar = testing::MakeLunar("Regulus", kTruthUt, kLatDeg, kLonDeg);
  log += "\n[[lunar]]\ntime = \"" + watch + "\"\nbody = \"" + lunarBody +
         "\"\nlimb = \"near\"\ndistance = " + Num(lunar.DistanceDeg) +
         "\nmoon_hs = " + Num(lunar.MoonHsDeg) + "\nbody_hs = " + Num(lunar.BodyHsDeg) + "\n";
  return log;
}

double MissNm(const nlohmann::json& fix, double truthLonDeg = kLonDeg) {
  const double north = (fix["lat_deg"].get<double>() - kLatDeg) * 60;
  const double east =
      (fix["lon_deg"].get<double>() - truthLonDeg) * 60 * std::cos(kLatDeg / 57.29578);
  return std::hypot(north, east);
}

// PyEphem's sky at a UT is the one of its own TT - UT (74.6 s for 2026, an
// extrapolation), 5.5 s more than the program's from the leap seconds: the
// lunar gives the program's UT of that sky, and the stars taken at it stand
// as if the Earth had turned 5.5 s further, 1.4' of longitude to the west.
double PyEphemLaterS() {
  const almanac::Instant truth = almanac::InstantOf(almanac::ParseTime(kTruthUt));
  const double ours = ((truth.TtJd1 - truth.Ut1Jd1) + (truth.TtJd2 - truth.Ut1Jd2)) * 86400;
  return testing::MakeLunar("Regulus", kTruthUt, kLatDeg, kLonDeg).TtMinusUtS - ours;
}

TEST(LunarLogTest, TheTimeFromTheMoonBringsTheFixBackToTheTruth) {
  const testing::TestFolder dir("lunar-log");
  std::ofstream(dir / "log.toml") << MadeLog("Regulus");

  const testing::CliRun fixed =
      testing::RunCli("fix log.toml --time-from-lunar --format json", dir.Path());
  ASSERT_EQ(fixed.Status, 0) << fixed.Err;
  const nlohmann::json j = nlohmann::json::parse(fixed.Out);
  const double later = PyEphemLaterS();
  EXPECT_NEAR(j["time_from_lunar"]["watch_error_s"].get<double>(), kWatchFastS - later, 10);
  const double seenLonDeg = kLonDeg - later * 15 / 3600;
  EXPECT_LT(MissNm(j["fix"], seenLonDeg), 1.0) << j["fix"].dump();

  // Without it the log's times are taken as UT: 90 s is 22' of longitude.
  const testing::CliRun plain = testing::RunCli("fix log.toml --format json", dir.Path());
  ASSERT_EQ(plain.Status, 0) << plain.Err;
  EXPECT_EQ(plain.Err,
            "sextaro-cli: warning: the log's [[lunar]] entries are used only with "
            "--time-from-lunar\n");
  EXPECT_GT(MissNm(nlohmann::json::parse(plain.Out)["fix"]), 10);
}

TEST(LunarLogTest, ALunarThatGivesNoTimeIsRefusedWithItsPlace) {
  const testing::TestFolder dir("lunar-log-refused");
  std::ofstream(dir / "moon.toml") << MadeLog("Moon");
  const testing::CliRun moon = testing::RunCli("fix moon.toml --time-from-lunar", dir.Path());
  EXPECT_EQ(moon.Status, 2);
  EXPECT_NE(moon.Err.find("moon.toml:27:1: lunar 1: body: a lunar distance is measured from the "
                          "Moon to another body"),
            std::string::npos)
      << moon.Err;

  std::string log = MadeLog("Regulus");
  std::ofstream(dir / "limb.toml") << log.replace(log.find("\"near\""), 6, "\"middle\"");
  const testing::CliRun limb = testing::RunCli("fix limb.toml", dir.Path());
  EXPECT_EQ(limb.Status, 2);
  EXPECT_NE(limb.Err.find("lunar 1: limb: must be \"near\" or \"far\", not \"middle\""),
            std::string::npos)
      << limb.Err;

  std::string without = MadeLog("Regulus");
  std::ofstream(dir / "none.toml") << without.substr(0, without.find("[[lunar]]"));
  const testing::CliRun none = testing::RunCli("fix none.toml --time-from-lunar", dir.Path());
  EXPECT_EQ(none.Status, 2);
  EXPECT_EQ(none.Err,
            "sextaro-cli: --time-from-lunar: the log has no [[lunar]] to take the time from\n");
  EXPECT_EQ(none.Out, "");
}

}  // namespace
}  // namespace sextaro
