// sextaro-cli almanac BODY --times FILE, run as a user would.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/CliRun.h"

namespace {

using sextaro::testing::CliRun;

class AlmanacTimes : public ::testing::Test {
 protected:
  // Runs in the test's folder, which is why the cases can name times.txt without a path and
  // redirect it with the shell's "<".
  CliRun Cli(const std::string& arguments) {
    return sextaro::testing::RunCli("almanac " + arguments, folder.Path());
  }
  // Binary mode keeps "\r\n" and a missing final newline just as given. The stream is a temporary
  // that closes at the end of the statement, so the file is complete before the command reads it.
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(folder / name, std::ios::binary) << text;
  }
  // A final newline does not add an empty line, so the size is the number of lines printed.
  std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  sextaro::testing::TestFolder folder{"sextaro-almanac-times"};
};

// Each line's place is the one the body has at that time alone; the bad line
// is named and the others still done.
TEST_F(AlmanacTimes, JsonLinesMatchTheOnePlaceAndNameTheBadLine) {
  const std::vector<std::string> times = {"2026-12-30T17:05:12Z", "2026-12-30 17:06",
                                          "1900-01-01T00:00:00Z", "2100-12-31T23:59:59Z"};
  // Makes six lines: 2 ends in CRLF, 3 is empty, 4 is the bad one, and 6 has leading blanks and no
  // newline at its end.
  Write("times.txt", times[0] + "\n" + times[1] + "\r\n\nJanuary\n" + times[2] + "\n  " + times[3]);
  for (const char* body : {"Moon", "Saturn", "Vega", "Aries"}) {
    SCOPED_TRACE(body);
    const CliRun run = Cli(std::string(body) + " --times times.txt --format json");
    // Status 1 stands for a run that did its work except for some lines; a command refused
    // outright gives 2.
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Err,
              "sextaro-cli: times.txt:4: \"January\": not a time (want YYYY-MM-DDTHH:MM[:SS]Z)\n"
              "sextaro-cli: 1 of 5 times could not be read\n");
    const std::vector<std::string> lines = Lines(run.Out);
    ASSERT_EQ(lines.size(), times.size());
    const int lineNumbers[] = {1, 2, 5, 6};
    for (std::size_t i = 0; i < times.size(); ++i) {
      const nlohmann::json got = nlohmann::json::parse(lines[i]);
      EXPECT_EQ(lines[i].find(' '), std::string::npos) << "one compact line: " << lines[i];
      EXPECT_EQ(got["line"], lineNumbers[i]);
      const nlohmann::json want =
          nlohmann::json::parse(Cli(std::string(body) + " \"" + times[i] + "\" --format json").Out);
      // Goes through the fields of the single place, so "line", which only the list has, is not
      // compared here; the size check after the loop accounts for it and catches any further
      // field.
      for (const auto& [key, value] : want.items()) {
        if (value.is_number()) {
          // Numbers may differ by 2e-6 between the two ways, while names and times must be the
          // same text.
          EXPECT_NEAR(got[key].get<double>(), value.get<double>(), 2e-6) << key;
        } else {
          EXPECT_EQ(got[key], value) << key;
        }
      }
      EXPECT_EQ(got.size(), want.size() + 1);
    }
  }
}

TEST_F(AlmanacTimes, TextAndCsvFromStandardInput) {
  Write("times.txt", "2026-12-30T17:05:12Z\n2026-12-30T18:05:12.5Z\n");
  const CliRun text = Cli("Jupiter --times - < times.txt");
  EXPECT_EQ(text.Status, 0) << text.Err;
  const std::vector<std::string> lines = Lines(text.Out);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].substr(0, 10), "time (UT1)");
  // The time with its milliseconds takes 24 characters; the 25th is the blank that parts it from
  // the next column.
  EXPECT_EQ(lines[2].substr(0, 25), "2026-12-30T18:05:12.500Z ");
  for (const std::string& line : lines) EXPECT_LE(line.size(), 80u) << line;
  // The values stand under their labels.
  const std::size_t magEnd = lines[0].find("mag") + 3;
  // magEnd is just past the label. The three characters that start five before it are a blank, the
  // sign and the 2, which leaves two for the fraction, so the value ends under the g of "mag".
  EXPECT_EQ(lines[1].substr(magEnd - 5, 3), " -2") << lines[1];
  // Aries has five letters: the last label has to end where the row ends.
  EXPECT_EQ(lines[0].rfind("Aries") + 5, lines[1].size());

  const CliRun csv = Cli("Jupiter --times - --format csv < times.txt");
  EXPECT_EQ(csv.Status, 0) << csv.Err;
  const std::vector<std::string> rows = Lines(csv.Out);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0],
            "line,body,time,time_scale,gha_deg,dec_deg,sha_deg,gha_aries_deg,sd_arcmin,"
            "hp_arcmin,v_arcmin,d_arcmin,mag,delta_t_s");
  EXPECT_EQ(rows[1].substr(0, 35), "1,Jupiter,2026-12-30T17:05:12Z,UT1,");
  // delta_t_s is the last column of the header, so the text from the last comma on is its value.
  EXPECT_EQ(rows[1].substr(rows[1].rfind(',')), ",69.184");
}

TEST_F(AlmanacTimes, RefusesWhatDoesNotGoWithIt) {
  Write("times.txt", "2026-12-30T17:05:12Z\n");
  const struct {
    const char* Arguments;
    const char* Message;
  } cases[] = {
      {"Moon 2026-12-30T17:05:12Z --times times.txt",
       "--times: the times come from the file: give BODY alone"},
      {"Moon --times times.txt --format pdf -o moon.pdf",
       "--format: places at many times print as text, csv or json"},
      {"--day 2026-12-30 --times times.txt", "--day: daily pages take no BODY, TIME or --times"},
      {"Moon --times times.txt -o times.txt", ""},
      {"Moon --times missing.txt", "cannot read missing.txt"},
      {"Mons --times times.txt", "BODY: unknown body"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Arguments);
    const CliRun run = Cli(c.Arguments);
    // Unlike a bad line within the file, these refuse the command as a whole, with 2 and nothing
    // on stdout.
    EXPECT_EQ(run.Status, 2);
    EXPECT_NE(run.Err.find(c.Message), std::string::npos) << run.Err;
    EXPECT_TRUE(run.Out.empty());
  }
  // One case names the input as its output file. The refusal has to come before that file is
  // opened for writing, or the times would be lost.
  EXPECT_EQ(sextaro::testing::ReadFile(folder / "times.txt"), "2026-12-30T17:05:12Z\n");
}

}  // namespace
