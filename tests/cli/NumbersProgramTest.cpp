// How the real sextaro-cli reads numbers and angles and keeps its results in
// range: a text it cannot read exactly, or a sight the table cannot reduce,
// is refused in one line; every value written lies within its range.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/CliRun.h"

namespace {

using sextaro::testing::CliRun;

// Runs the program in a folder of its own, so a test can write an input there and name it without
// a path. GoogleTest builds a new fixture for each test, which gives every test a new folder
// object.
class NumbersProgramTest : public ::testing::Test {
 protected:
  CliRun Cli(const std::string& arguments) {
    return sextaro::testing::RunCli(arguments, folder.Path());
  }

  // One refusal: status 2, one line on stderr, nothing on stdout.
  void ExpectRefused(const std::string& arguments, const std::string& message) {
    const CliRun run = Cli(arguments);
    EXPECT_EQ(run.Status, 2) << arguments;
    // The whole of stderr is compared, so a second line or a usage text after the message would
    // fail as well.
    EXPECT_EQ(run.Err, "sextaro-cli: " + message + "\n") << arguments;
    EXPECT_EQ(run.Out, "") << arguments;
  }

  sextaro::testing::TestFolder folder{"sextaro-numbers"};
};

// The fields of a one-line CSV result under its header.
std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  std::istringstream in(line);
  // Splits at every comma and knows nothing of quotes, so it suits only rows whose cells hold no
  // comma. An empty last cell is dropped: "a," gives one cell.
  for (std::string cell; std::getline(in, cell, ',');) cells.push_back(cell);
  return cells;
}

TEST_F(NumbersProgramTest, ANumberIsDecimalWithBlanksAllowedOnEitherSide) {
  // The text ends in "--speed " so that each value below can be appended in shell quotes, which
  // keep its blanks.
  const std::string plan = "plan --dr '41N 70W' --date 2026-12-30 --course 90 --speed ";
  // C's strtod would take several of these: hexadecimal, exponents, nan and inf. "1e1" is 10 and
  // lies within 0 to 60, so it is refused for its form and not for its size.
  for (const char* text : {"0x10", "1e1", "nan", "inf", "1e999", "5 5", "0x1p4", "--5"}) {
    ExpectRefused(plan + "'" + text + "'",
                  std::string("--speed: must be a number from 0 to 60, not \"") + text + "\"");
  }
  // The plain "5" sets the reference output; the other spellings must give the same bytes, which
  // shows that they were read as the same number.
  const CliRun five = Cli(plan + "5");
  ASSERT_EQ(five.Status, 0) << five.Err;
  for (const char* text : {" 5", "5 ", " +5 ", "5.", "05.0"}) {
    const CliRun run = Cli(plan + "'" + text + "'");
    EXPECT_EQ(run.Status, 0) << text << ": " << run.Err;
    EXPECT_EQ(run.Out, five.Out) << text;
  }
  // The same tolerance for blanks holds for a positional whole number, not just for an option's
  // value.
  const CliRun example = Cli("examples '5 '");
  EXPECT_EQ(example.Status, 0) << example.Err;
  EXPECT_EQ(example.Out, Cli("examples 5").Out);
}

TEST_F(NumbersProgramTest, OnlyTheDegreesMayCarryASign) {
  // Latitude and altitude are left out here, so that each run below can supply one good and one
  // faulty angle.
  const std::string sight = "reduce --method d --lon '70 19 W' --dec '20 N' --gha '26 00'";
  ExpectRefused(sight + " --lat '41 07 N' --ho '0 -30'",
                "--ho: only the degrees may carry a sign in \"0 -30\"");
  // The trailing name does not excuse the sign on the minutes: the message is the same as for an
  // angle without a name.
  ExpectRefused(sight + " --lat '41 -10 N' --ho 40",
                "--lat: only the degrees may carry a sign in \"41 -10 N\"");
  // Degrees and minutes joined by a dash are still one angle.
  const CliRun joined = Cli(sight + " --lat 41-07N --ho 40-52");
  EXPECT_EQ(joined.Status, 0) << joined.Err;
  EXPECT_EQ(joined.Out, Cli(sight + " --lat '41 07 N' --ho '40 52'").Out);
}

TEST_F(NumbersProgramTest, ADeclinationBeyondTheTableIsRefused) {
  // Holds all of a sight but its method and declination, which vary below.
  const std::string sight = " --lat '41 07 N' --lon '70 19 W' --gha '26 00' --ho '40 52'";
  for (const char* method : {"d", "dt", "dtl"}) {
    // The literals are cut after the degree sign because a hex escape takes every hex digit that
    // follows: "\xB022" would be read as one oversized escape instead of the sign and "22".
    ExpectRefused(std::string("reduce --method ") + method + " --dec '89 22.7 N'" + sight,
                  "--dec: 89\xC2\xB0"
                  "22.7' is beyond the HO-214 table, which tabulates declinations 0\xC2\xB0 to "
                  "74\xC2\xB0"
                  "30.0' N or S");
  }
  ExpectRefused("table --lat 41N --dec 80N",
                "--dec: 80\xC2\xB0"
                "00.0' is beyond the HO-214 table, which tabulates declinations 0\xC2\xB0 to "
                "74\xC2\xB0"
                "30.0' N or S");
  // A range that starts inside the table and runs past its end is accepted, while the single
  // declination 80N above is refused.
  EXPECT_EQ(Cli("table --lat 41N --dec 70..80 --format csv").Status, 0);
  // The limit itself belongs to the table: 74°30.0' is reduced and 74°30.1', a tenth of a minute
  // more, is refused. South declinations have the same limit.
  EXPECT_EQ(Cli("reduce --method dtl --dec '74 30 S'" + sight).Status, 0);
  EXPECT_EQ(Cli("reduce --method dtl --dec '74 30.1 S'" + sight).Status, 2);

  // In a batch the line is refused and the others are reduced.
  std::ofstream(folder / "s.csv") << "lat,lon,dec,gha,ho\n"
                                     "41 07 N,70 19 W,20 N,26 00,40 52\n"
                                     "41 07 N,70 19 W,89 22.7 N,26 00,40 52\n";
  const CliRun batch = Cli("reduce --method d --csv s.csv --format csv");
  // Status 1 means that part of the batch failed; 2 is kept for a refusal of the whole run.
  EXPECT_EQ(batch.Status, 1);
  EXPECT_NE(batch.Err.find("s.csv:3: dec: 89\xC2\xB0"
                           "22.7' is beyond the HO-214 table"),
            std::string::npos)
      << batch.Err;
  // Result rows begin with the input's line number, so "\n3," would betray a row for the refused
  // sight, and "\n2,d," finds the good one.
  EXPECT_EQ(batch.Out.find("\n3,"), std::string::npos) << batch.Out;
  EXPECT_NE(batch.Out.find("\n2,d,"), std::string::npos) << batch.Out;
}

TEST_F(NumbersProgramTest, PolarisByTheTableSaysTheTableCannotBeEntered) {
  std::ofstream(folder / "p.toml") << "[observer]\nheight_of_eye_m = 2.5\n"
                                      "[dr]\ntime = \"2026-12-30T20:00:00Z\"\n"
                                      "lat = \"41 10.0 N\"\nlon = \"070 15.0 W\"\n"
                                      "[[sight]]\ntime = \"2026-12-30T20:05:12Z\"\n"
                                      "body = \"Polaris\"\nhs = \"41 30.0\"\n"
                                      "[[sight]]\ntime = \"2026-12-30T20:07:00Z\"\n"
                                      "body = \"Capella\"\nhs = \"17 32.4\"\n";
  const CliRun text = Cli("fix p.toml --method ho214");
  // A body outside the table does not fail the fix: the status stays 0 and the reason is printed
  // with the sight.
  EXPECT_EQ(text.Status, 0) << text.Err;
  EXPECT_NE(text.Out.find("  HO-214       the table cannot be entered: Dec 89\xC2\xB0"
                          "22.9' beyond its 74\xC2\xB0"
                          "30.0'\n"),
            std::string::npos)
      << text.Out;
  const CliRun json = Cli("fix p.toml --method ho214 --format json");
  ASSERT_EQ(json.Status, 0) << json.Err;
  const auto doc = nlohmann::json::parse(json.Out);
  // In JSON the sight stays in the list with a null in place of the table's result, so Capella
  // keeps index 1.
  EXPECT_TRUE(doc["sights"][0]["ho214"].is_null());
  EXPECT_TRUE(doc["sights"][1]["ho214"].is_object());
}

// Each input took a value of the table method just past the end of its range.
TEST_F(NumbersProgramTest, ResultsStayWithinTheirRanges) {
  struct Case {
    std::string Sight;
    std::size_t Column;  // in the CSV: 2 ap_lon, 3 lha, 6 zn
    std::string Want;
  };
  for (const Case& c : {
           // GHA 211°04'57" is 211.0825° and the longitude 179.9983° W, which leaves an LHA of
           // about 31.08°. Taking 31° puts the assumed longitude at 180.0825° W, which has to be
           // written as 179.9175° east.
           Case{"--method d --lat '45 00N' --lon '179 59.9 W' --dec '26 31.3S' --gha '211 4 57' "
                "--ho '13 05'",
                2, "179.9175"},
           Case{"--method d --lat '71 15.1 N' --lon '0 0 E' --dec '32 49.6 N' --gha '359 40.1' "
                "--ho '65 30.5'",
                3, "0.0"},
           Case{"--method dt --lat '0 0.0 N' --lon '180 0 W' --dec '74 30.0 N' --gha '0 0' "
                "--ho '46 52.0'",
                6, "0.0"},
       }) {
    const CliRun csv = Cli("reduce " + c.Sight + " --format csv");
    ASSERT_EQ(csv.Status, 0) << csv.Err;
    // Cuts off the header line, so the cells are those of the one result row.
    const std::vector<std::string> cells = Cells(csv.Out.substr(csv.Out.find('\n') + 1));
    // Stops the test here if the row is too short, since the index below is not checked.
    ASSERT_GT(cells.size(), c.Column) << csv.Out;
    EXPECT_EQ(cells[c.Column], c.Want) << c.Sight << "\n" << csv.Out;
    const CliRun text = Cli("reduce " + c.Sight);
    // The text output is a separate path to the same values, so an azimuth of 360.0 or a negative
    // one is looked for there too.
    EXPECT_EQ(text.Out.find("Zn = 360.0"), std::string::npos) << text.Out;
    EXPECT_EQ(text.Out.find("Zn =  -"), std::string::npos) << text.Out;
  }
}

TEST_F(NumbersProgramTest, AnEpBeyondOrFromAPoleIsRefused) {
  ExpectRefused(
      "reduce --method d --lat '52 57.8 S' --lon '180 0 W' --dec '65 15.3 N' --gha '359 58.8' "
      "--ho '78 26.8'",
      "reduce: the line of position's EP would lie beyond the pole (103.2\xC2\xB0 of latitude)");
  // 89°57.0' N lies 3' from the pole, so the nearest whole degree of latitude is 90°, where
  // azimuths give no usable direction for plotting.
  ExpectRefused(
      "reduce --method dt --lat '89 57.0 N' --lon '109 19.3 E' --dec '1 21.1 N' --gha '336 50.8' "
      "--ho '81 6.5'",
      "reduce: the line of position would be plotted from a pole");
}

// Near the zenith the table's linear d correction runs Hc past 90°.
TEST_F(NumbersProgramTest, AnHcThatTheCorrectionsCarryPastTheZenithIsRefused) {
  // Declination and latitude differ by 31', so the direct altitude is 90° less 31', or 89°29.0'.
  // The table's corrections overshoot by the same 31' to 90°31.0', which is no altitude at all.
  ExpectRefused(
      "reduce --method d --lat '65 00N' --lon '179 59' --dec '65 31.00N' --gha '179 59' "
      "--ho '89 05'",
      "reduce: the table's corrections carry Hc past 90\xC2\xB0 (90\xC2\xB0"
      "31.0'): the body is "
      "too near the zenith for the table (worked directly, Hc is 89\xC2\xB0"
      "29.0')");
}

TEST_F(NumbersProgramTest, JsonHasNoFloatNoiseAndOneIndentation) {
  const CliRun json =
      Cli("reduce --method d --lat '45 00N' --lon '179 59.9 W' --dec '26 31.3S' --gha '211 4 57' "
          "--ho '13 05' --format json");
  ASSERT_EQ(json.Status, 0) << json.Err;
  // The search text includes the comma and the line end, so a longer tail such as
  // -0.7000000000000028 would not match. The two leading blanks fix the indentation of a top-level
  // key.
  EXPECT_NE(json.Out.find("\n  \"intercept_nm\": -0.7,\n"), std::string::npos) << json.Out;
  const CliRun pages = Cli("almanac --day 2026-12-30 --format json");
  ASSERT_EQ(pages.Status, 0) << pages.Err;
  // A reverse search limited to position 0 tests for a prefix: the document must open as an
  // indented array of objects.
  EXPECT_EQ(pages.Out.rfind("[\n  {\n    \"", 0), 0u) << pages.Out.substr(0, 40);
}

}  // namespace
