// reduce --csv on files as spreadsheets and people write them, run as a user
// runs it.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/support/CliRun.h"

namespace {

using sextaro::testing::CliRun;

class CsvBatchTest : public ::testing::Test {
 protected:
  // Each call replaces sights.csv, so a test may call it several times. Binary mode writes CR LF
  // and the byte-order mark exactly as given.
  CliRun Reduce(const std::string& csv) {
    std::ofstream(folder / "sights.csv", std::ios::binary) << csv;
    return sextaro::testing::RunCli("reduce --method d --format csv --csv sights.csv",
                                    folder.Path());
  }

  sextaro::testing::TestFolder folder{"sextaro-cli-csv"};
};

// Latitude, longitude, declination, GHA and Ho, in the order of the headers below; the tests add
// further columns after it.
const std::string kSight = "39 12 S,43 45 W,14 55.3 S,131 01.1,11 36.7";

TEST_F(CsvBatchTest, ASpreadsheetsFileReducesLikeAPlainOne) {
  const CliRun plain = Reduce("lat,lon,dec,gha,ho,method\n" + kSight + ",dt\n");
  ASSERT_EQ(plain.Status, 0) << plain.Err;
  // The same sight with a byte-order mark, CR LF, mixed-case names, two unknown columns, a quoted
  // line break and a last row of commas alone. None of this may change the output; only the
  // unknown columns give a warning.
  const CliRun sheet = Reduce(
      "\xEF\xBB\xBF"
      "Lat,LON,Dec,GHA,Ho,Boat,Method,Note\r\n" +
      kSight + ",Wanderer,\"dt\",\"by the mast, \"\"low\"\"\r\nhaze\"\r\n,,,,,,,\r\n");
  EXPECT_EQ(sheet.Status, 0) << sheet.Err;
  EXPECT_EQ(sheet.Out, plain.Out);
  EXPECT_EQ(sheet.Err,
            "sextaro-cli: warning: sights.csv:1: the fields \"Boat\" and \"Note\" are not read\n");
}

TEST_F(CsvBatchTest, AHeaderThatCannotBeReadIsRefused) {
  struct Case {
    std::string Header;
    std::string Message;
  };
  for (const Case& c : {
           // Names are compared without regard to case, so "LAT" repeats "lat". An empty header is
           // reported by the first field it lacks.
           Case{"lat,lon,dec,gha,LAT,ho", "the field \"lat\" is named twice"},
           Case{"lat,lon,dec,gha,note", "the header has no field \"ho\""},
           Case{"", "the header has no field \"lat\""},
       }) {
    const CliRun run = Reduce(c.Header + "\n" + kSight + "\n");
    // A bad header spoils the whole file and gives 2; a bad row, as in the next test, gives 1.
    EXPECT_EQ(run.Status, 2) << c.Header;
    EXPECT_EQ(run.Err, "sextaro-cli: --csv: sights.csv:1: " + c.Message + "\n") << c.Header;
  }
}

TEST_F(CsvBatchTest, ARowThatCannotBeReadIsNamedByTheLineItStartsOn) {
  const CliRun run = Reduce("lat,lon,dec,gha,ho,note\n" + kSight + ",\"two\nlines\"\n" + kSight +
                            ",\"never closed\n");
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Err,
            "sextaro-cli: warning: sights.csv:1: the field \"note\" is not read\n"
            "sextaro-cli: sights.csv:4: a quoted field is not closed\n"
            "sextaro-cli: 1 of 2 sights could not be reduced\n");
  // The good sight is still written: the first output line is passed over, and the next begins
  // with 2, the line where that sight starts.
  EXPECT_EQ(run.Out.substr(run.Out.find('\n') + 1, 2), "2,");
}

}  // namespace
