// sextaro-cli plan at the edges of its inputs, run as a user would: at the
// poles, a run that reaches one, twilights in which the Sun turns without
// crossing a limit, and the first and last dates.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tests/plan/PlanChecks.h"
#include "tests/support/CliRun.h"

namespace sextaro::plan {
namespace {

using sextaro::testing::CliRun;
using ::testing::HasSubstr;

class PlanEdges : public ::testing::Test {
 protected:
  CliRun Plan(const std::string& arguments) {
    return sextaro::testing::RunCli("plan " + arguments, folder.Path());
  }
  // The JSON plan, checked as every plan is.
  nlohmann::json Json(const std::string& dr, const std::string& date) {
    const CliRun run = Plan("--dr '" + dr + "' --date " + date + " --format json");
    EXPECT_EQ(run.Status, 0) << run.Err;
    const nlohmann::json doc = nlohmann::json::parse(run.Out);
    checks::ExpectSanePlanJson(doc, date, dr);
    return doc;
  }

  sextaro::testing::TestFolder folder{"sextaro-plan"};
};

TEST_F(PlanEdges, AtAPoleThePlanIsInUtWithNoNoon) {
  for (const char* dr : {"90N 0E", "90S 120W"}) {
    const CliRun run = Plan(std::string("--dr '") + dr + "' --date 2026-06-21");
    ASSERT_EQ(run.Status, 0) << dr << ": " << run.Err;
    checks::ExpectSanePlanText(run.Out, dr);
    EXPECT_THAT(run.Out, HasSubstr("No zone time at the pole: all times are UT."));
    EXPECT_THAT(run.Out, HasSubstr("  Noon           none at the pole\n"));
    const nlohmann::json doc = Json(dr, "2026-06-21");
    EXPECT_EQ(doc["pole"], dr[2] == 'N' ? "north" : "south");
    EXPECT_FALSE(doc["events"].contains("noon"));
  }
  // Late October at the North Pole the Sun sinks through the band all day:
  // an evening twilight, its stars at midday.
  const nlohmann::json doc = Json("90N 10E", "2026-10-20");
  EXPECT_EQ(doc["morning"]["kind"], "none");
  EXPECT_EQ(doc["evening"]["kind"], "sun_stays_within_limits");
  EXPECT_EQ(doc["evening"]["time"], "2026-10-20T12:00:00Z");
  EXPECT_EQ(doc["evening"]["best_three"].size(), 3u);
}

TEST_F(PlanEdges, ARunThatReachesAPoleIsRefusedInOneLine) {
  const struct {
    const char* Arguments;
    const char* Says;
  } cases[] = {
      {"--dr '89N 0E' --course 0 --speed 6", "reaches a pole at 2026-06-21 10:00 UT"},
      {"--dr '89 30S 0E' --course 10 --speed 6", "reaches a pole"},  // behind the run
      {"--dr '90N 0E' --course 90 --speed 5", "starts at a pole"},
  };
  for (const auto& c : cases) {
    const CliRun run = Plan(std::string(c.Arguments) + " --date 2026-06-21");
    EXPECT_EQ(run.Status, 2) << c.Arguments;
    const std::string err = checks::WithoutWarnings(run.Err);
    EXPECT_THAT(err, ::testing::StartsWith("sextaro-cli: --course: the DR run "));
    EXPECT_THAT(err, HasSubstr(c.Says));
    EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
    EXPECT_EQ(run.Out, "");
  }
  EXPECT_EQ(Plan("--dr '90N 0E' --course 90 --speed 0 --date 2026-06-21").Status, 0);
}

// Each twilight is the Sun's way through -6° to -12°, also where it turns
// inside that band instead of crossing a limit, or crosses one just outside
// the day.
TEST_F(PlanEdges, ATwilightInWhichTheSunTurnsInsideTheBandIsPlanned) {
  const struct {
    const char* Dr;
    const char* Date;
    const char* Twilight;
    const char* Kind;
    const char* Says;
  } cases[] = {
      // The Sun's highest -11.4° at noon, between nautical dawn and dusk.
      {"78N 0E", "2026-12-21", "morning", "sun_highest_within_limits", "stays below -6°"},
      {"78N 0E", "2026-12-21", "evening", "sun_highest_within_limits",
       "-11.44° at 2026-12-21 11:58 UT"},
      {"88N 0E", "2026-10-17", "morning", "sun_stays_within_limits", "stays between -6° and -12°"},
      {"88N 0E", "2026-10-17", "evening", "sun_stays_within_limits", "stays between -6° and -12°"},
      {"60S 0E", "2021-01-02", "morning", "sun_lowest_within_limits", "stays above -12°"},
      // The Sun dips to -12.2° at 23:26 UT the evening before, -11.95° that evening.
      {"59N 7 29E", "2026-05-15", "morning", "crossings", "nautical dawn falls outside the day"},
      {"59N 7 29E", "2026-05-15", "evening", "sun_lowest_within_limits",
       "-11.95° at 2026-05-15 23:26"},
  };
  for (const auto& c : cases) {
    const nlohmann::json t = Json(c.Dr, c.Date)[c.Twilight];
    EXPECT_EQ(t["kind"], c.Kind) << c.Dr << " " << c.Twilight;
    EXPECT_THAT(t.value("note", ""), HasSubstr(c.Says)) << c.Dr << " " << c.Twilight;
    EXPECT_EQ(t["best_three"].size(), 3u) << c.Dr << " " << c.Twilight;
  }
  const nlohmann::json doc = Json("78N 0E", "2026-12-21");
  EXPECT_LT(doc["events"]["nautical_dawn"], doc["morning"]["time"]);
  EXPECT_LT(doc["morning"]["time"], doc["events"]["noon"]);
  EXPECT_LT(doc["events"]["noon"], doc["evening"]["time"]);
  EXPECT_LT(doc["evening"]["time"], doc["events"]["nautical_dusk"]);
  const CliRun text = Plan("--dr '78N 0E' --date 2026-12-21");
  checks::ExpectSanePlanText(text.Out, "78N");
  EXPECT_THAT(text.Out, HasSubstr("Morning twilight: 2026-12-21 11:21 UT"));
  EXPECT_THAT(text.Out, HasSubstr("Evening twilight: 2026-12-21 12:35 UT"));
}

TEST_F(PlanEdges, ThePlansTimesStayWithinTheYearsTheProgramTakes) {
  for (const char* date : {"1900-01-01", "2100-12-31"}) {
    const CliRun run = Plan(std::string("--dr '20N 179E' --date ") + date);
    EXPECT_EQ(run.Status, 2) << date;
    EXPECT_THAT(run.Err, HasSubstr("take a date from 1900-01-02 to 2100-12-30"));
  }
  // Zone +12 begins the 2nd of January 1900 at noon UT on the 1st.
  const nlohmann::json first = Json("20N 179E", "1900-01-02");
  EXPECT_EQ(first["events"]["sunrise"].get<std::string>().substr(0, 10), "1900-01-01");
  Json("20N 179W", "2100-12-30");
}

}  // namespace
}  // namespace sextaro::plan
