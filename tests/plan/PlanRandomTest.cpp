// Random plans over the whole of plan's inputs, run as a user would: every
// latitude with the poles and the last minute before them, longitudes across
// the date line, every month of 1901-2099, with and without a run. Each is
// planned (status 0, and the plan is sane) or refused in one line because
// its run reaches a pole; never another status, never an abort.
//
// Seeded and reproducible: SEXTARO_PLAN_SEED and SEXTARO_PLAN_CASES (by
// hand) change the seed and the number of cases.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "tests/plan/PlanChecks.h"
#include "tests/support/CliRun.h"

namespace sextaro::plan {
namespace {

unsigned long EnvOr(const char* name, unsigned long fallback) {
  const char* text = std::getenv(name);
  return text ? std::stoul(text) : fallback;
}

// "89 59.99N" from hundredths of a minute, signed.
std::string AngleText(long hundredths, char positive, char negative) {
  char text[32];
  const long magnitude = std::labs(hundredths);
  std::snprintf(text, sizeof text, "%ld %02ld.%02ld%c", magnitude / 6000, magnitude % 6000 / 100,
                magnitude % 100, hundredths < 0 ? negative : positive);
  return text;
}

struct PlanCase {
  long LatHundredths;  // of a minute
  std::string Arguments;
  std::string Date;
  double SpeedKn = 0;
};

PlanCase RandomCase(std::mt19937& random, int index) {
  const auto uniform = [&](long low, long high) {
    return std::uniform_int_distribution<long>(low, high)(random);
  };
  constexpr long kPole = 90 * 6000;
  constexpr long kDateLine = 180 * 6000;
  PlanCase c;
  const long sign = uniform(0, 1) ? 1 : -1;
  switch (uniform(0, 3)) {
    case 0:
      c.LatHundredths = sign * kPole;
      break;
    case 1:  // within a degree of the pole
      c.LatHundredths = sign * (kPole - uniform(1, 6000));
      break;
    case 2:
      c.LatHundredths = sign * uniform(60 * 6000, kPole);
      break;
    default:
      c.LatHundredths = uniform(-kPole, kPole);
  }
  const long lon = uniform(0, 2) == 0 ? uniform(-kDateLine, kDateLine)
                                      : sign * (kDateLine - uniform(0, 3 * 6000));
  char date[16];
  std::snprintf(date, sizeof date, "%04ld-%02d-%02ld", uniform(1901, 2099), index % 12 + 1,
                uniform(1, 28));
  c.Date = date;
  c.Arguments = "--dr '" + AngleText(c.LatHundredths, 'N', 'S') + " " + AngleText(lon, 'E', 'W') +
                "' --date " + c.Date;
  if (uniform(0, 1)) {
    c.SpeedKn = static_cast<double>(uniform(0, 600)) / 10;
    char run[64];
    std::snprintf(run, sizeof run, " --course %.1f --speed %.1f",
                  static_cast<double>(uniform(0, 3599)) / 10, c.SpeedKn);
    c.Arguments += run;
  }
  return c;
}

TEST(PlanRandom, EveryPlanIsSaneOrRefusedInOneLine) {
  const sextaro::testing::TestFolder folder("sextaro-plan-random");
  std::mt19937 random(static_cast<std::mt19937::result_type>(EnvOr("SEXTARO_PLAN_SEED", 19)));
  const unsigned long count = EnvOr("SEXTARO_PLAN_CASES", 120);
  for (unsigned long i = 0; i < count; ++i) {
    const PlanCase c = RandomCase(random, static_cast<int>(i));
    SCOPED_TRACE(c.Arguments);
    const auto json = sextaro::testing::RunCli("plan --format json " + c.Arguments, folder.Path());
    const auto text = sextaro::testing::RunCli("plan " + c.Arguments, folder.Path());
    ASSERT_TRUE(json.Status == 0 || json.Status == 2) << json.Status << ": " << json.Err;
    ASSERT_EQ(text.Status, json.Status) << text.Err;
    if (json.Status == 2) {
      const std::string err = checks::WithoutWarnings(json.Err);
      // Only a run that comes within its day and a half's distance of a pole.
      const double toPoleNm = (90 - static_cast<double>(std::labs(c.LatHundredths)) / 6000) * 60;
      EXPECT_LE(toPoleNm, c.SpeedKn * 36 + 1e-6) << err;
      EXPECT_EQ(err.rfind("sextaro-cli: --course: the DR run ", 0), 0u) << err;
      EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
      EXPECT_EQ(json.Out, "");
      continue;
    }
    checks::ExpectSanePlanJson(nlohmann::json::parse(json.Out), c.Date, c.Arguments);
    checks::ExpectSanePlanText(text.Out, c.Arguments);
    if (::testing::Test::HasFatalFailure()) return;
  }
}

}  // namespace
}  // namespace sextaro::plan
