// sextaro-cli almanac, run as a user would.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli/JsonWriter.h"
#include "tests/support/CliRun.h"

namespace {

namespace fs = std::filesystem;
using sextaro::testing::CliRun;
using sextaro::testing::ReadFile;

// Each test gets a fixture object of its own, and with it a folder of its own, so files written by
// one test are not seen by another.
class AlmanacCommand : public ::testing::Test {
 protected:
  // The arguments are shell text, not a list: a name with a blank needs its own quotes, and a case
  // may use $(printf ...) to put a newline into an argument.
  CliRun Cli(const std::string& arguments) {
    return sextaro::testing::RunCli("almanac " + arguments, folder.Path());
  }

  sextaro::testing::TestFolder folder{"sextaro-almanac"};
};

// Narrowed to int so that the result compares with plain int literals without a signed and
// unsigned mismatch.
int Count(const std::string& text, char c) {
  return static_cast<int>(std::count(text.begin(), text.end(), c));
}

// A refusal is more than its status: one short line on stderr that says what is wrong, and nothing
// on stdout. Each case runs the program once and is checked for all of these.
TEST_F(AlmanacCommand, RefusesBadInputWithOneLineAndStatusTwo) {
  struct Case {
    const char* Arguments;
    const char* Says;
  };
  // Says is only a part of the message, so the first case of a group spells out more of it and the
  // others just enough to tell which check refused. The DUT1 cases cover what a plain number
  // parser might let through: nan, inf, overflow (1e999), hexadecimal and exponents. The limit
  // itself, -0.9, is refused as well.
  const Case cases[] = {
      {"Pluto 2026-01-01T00:00Z",
       "unknown body \"Pluto\" (the names: sextaro-cli almanac --bodies)"},
      {"\"Rigel Kentarus\" 2026-01-01T00:00Z",
       "unknown body \"Rigel Kentarus\" (did you mean \"Rigil Kentaurus\"?)"},
      // UT1 - UTC is kept below 0.9 s: anything else is no DUT1.
      {"Sun 2026-01-01T00:00Z --dut1 nan", "--dut1: DUT1 must be a number of seconds"},
      {"Sun 2026-01-01T00:00Z --dut1 inf", "--dut1: DUT1 must be"},
      {"Sun 2026-01-01T00:00Z --dut1 1e999", "--dut1: DUT1 must be"},
      {"Sun 2026-01-01T00:00Z --dut1 0x0.1", "--dut1: DUT1 must be"},
      {"Sun 2026-01-01T00:00Z --dut1 1e-1", "--dut1: DUT1 must be"},
      {"Sun 2026-01-01T00:00Z --dut1 100", "--dut1: DUT1 must be"},
      {"Sun 2026-01-01T00:00Z --dut1 -0.9", "--dut1: DUT1 must be"},
      {"Moon 2091-01-01T00:00Z --delta-t 400.5", "--delta-t: ΔT must be a number of seconds"},
      {"Moon 2091-01-01T00:00Z --delta-t nan", "--delta-t: ΔT must be"},
      {"--day 2091-01-01 --delta-t 180", "--delta-t: daily pages take ΔT from the model"},
      {"Sun \"$(printf '2026-01-01T00:00Z\\nSun')\"",
       "TIME: \"2026-01-01T00:00Z\\x0aSun\": not a time"},
      {"--bodies Sun", "--bodies: lists the names alone"},
      {"--bodies --format json", "--bodies prints text"},
      {"Sun tomorrow", "not a time"},
      {"Sun 2026-01-01T25:00Z", "no such time of day"},
      {"Sun 2101-01-01T00:00Z", "year out of range (1900 to 2100)"},
      {"Sun 1899-12-31T23:00Z", "year out of range"},
      {"Sun 2017-06-30T23:59:60Z --dut1 0.4", "no leap second"},
      {"Sun 2026-01-01T00:00Z --format csv", "csv and pdf are for --day"},
      {"Sun 2026-01-01T00:00Z --format yaml", "must be one of"},
      {"Sun", "give BODY and TIME"},
      {"--day 2026-01-02..2026-01-01", "ends before it starts"},
      {"--day 2026-02-30", "no such day"},
      {"--day 2100-12-31..2101-01-01", "year out of range"},
  };
  for (const Case& c : cases) {
    const CliRun run = Cli(c.Arguments);
    EXPECT_EQ(run.Status, 2) << c.Arguments;
    // Exactly one newline, the one that ends the message. The case with a newline inside TIME
    // depends on this: it must come back as \x0a, since echoed raw it would make two lines.
    EXPECT_EQ(Count(run.Err, '\n'), 1) << c.Arguments << ": " << run.Err;
    // The size is in bytes, so the Δ of the ΔT messages counts as two.
    EXPECT_LE(run.Err.size(), 160u) << c.Arguments << ": " << run.Err;
    EXPECT_NE(run.Err.find(c.Says), std::string::npos) << c.Arguments << ": " << run.Err;
    // Whatever reads stdout in a pipe must not receive part of a result from a refused command.
    EXPECT_EQ(run.Out, "") << c.Arguments;
  }
}

TEST_F(AlmanacCommand, PrintsOnePlaceInTheAlmanacsForm) {
  // The Nautical Almanac 2002, May 10 0h: Sun GHA 180 54.3, Dec N17 31.0.
  const CliRun run = Cli("sun \"2002-05-10 00:00\"");
  EXPECT_EQ(run.Status, 0) << run.Err;
  // rfind with position 0 matches only at the very start, which makes this a test of the prefix:
  // the rest of the output may change without failing here.
  EXPECT_EQ(
      run.Out.rfind("Sun  2002-05-10T00:00:00Z UT1\nGHA 180°54.3'  Dec N17°31.0'  d +0.7'", 0), 0u)
      << run.Out;
  EXPECT_NE(run.Out.find("GHA Aries 227°37.2'"), std::string::npos) << run.Out;
  // The first point of Aries has its column: the same 227°37.2'.
  const CliRun aries = Cli("Aries \"2002-05-10 00:00\"");
  EXPECT_EQ(aries.Status, 0) << aries.Err;
  // Compared whole, so that a declination or a d printed for Aries would fail.
  EXPECT_EQ(aries.Out, "Aries  2002-05-10T00:00:00Z UT1\nGHA Aries 227°37.2'\n");
}

TEST_F(AlmanacCommand, BodiesListsEveryNameBodyTakesOneALine) {
  // The list is fed back into the command: each line must be accepted as BODY just as it was
  // printed. Adding a body therefore needs no change in the loop, only in the count after it.
  const CliRun run = Cli("--bodies");
  ASSERT_EQ(run.Status, 0) << run.Err;
  std::istringstream lines(run.Out);
  std::string name;
  int names = 0;
  while (std::getline(lines, name)) {
    ++names;
    // The double quotes keep names with a blank or an apostrophe, such as Al Na'ir, as one
    // argument of the shell.
    EXPECT_EQ(Cli("\"" + name + "\" 2026-12-30T17:05Z").Status, 0) << name;
  }
  // Comes to 65 lines: Aries, which is no body of the library's own list, then the Sun, the Moon
  // and four planets, 57 stars and Polaris.
  EXPECT_EQ(names, 1 + 6 + 57 + 1) << "Aries, Sun, Moon, planets, stars, Polaris";
  // The newlines on both sides ask for a line holding the full name alone, not a line that merely
  // contains it.
  EXPECT_NE(run.Out.find("\nRigil Kentaurus\n"), std::string::npos);
}

// A time of UT1 needs no leap seconds; a time of UTC past those ERFA knows
// is said to be so, once, as a warning.
TEST_F(AlmanacCommand, WarnsOfUnknownLeapSecondsOnlyForUtc) {
  struct Case {
    const char* Arguments;
    bool Warned;
  };
  // Giving --dut1 is what makes a time UTC. So 2090 warns with it and not without it, and 2020
  // stays quiet even with it because its leap seconds are known.
  const Case cases[] = {
      {"Sun 2090-06-01T12:00Z", false},
      {"Sun 2090-06-01T12:00Z --dut1 0.3", true},
      {"Sun 2020-06-01T12:00Z --dut1 0.3", false},
      {"Aries 2090-06-01T12:00Z --dut1 0.3 --format json", true},
      {"--day 2090-06-01", false},
  };
  for (const Case& c : cases) {
    const CliRun run = Cli(c.Arguments);
    // The warning does not change the status: the place is still printed.
    EXPECT_EQ(run.Status, 0) << c.Arguments << ": " << run.Err;
    // Both branches compare all of stderr, so a warning given twice fails, and so does any other
    // text beside it.
    if (c.Warned)
      EXPECT_EQ(run.Err,
                "sextaro-cli: warning: past ERFA's leap seconds: UT1 taken as UTC + DUT1\n")
          << c.Arguments;
    else
      EXPECT_EQ(run.Err, "") << c.Arguments;
  }
}

// The time printed reads back as a time, even at the end of the years.
TEST_F(AlmanacCommand, PrintsTheTimeAsItReadsBack) {
  const CliRun run = Cli("Sun 2100-12-31T23:59:59.9996Z --format json");
  ASSERT_EQ(run.Status, 0) << run.Err;
  const std::string printed = nlohmann::json::parse(run.Out)["time"];
  // The milliseconds are cut, not rounded. Rounded, 59.9996 s would become 60.000 and carry into
  // 2101-01-01, a year the command refuses, so the printed time could not be read back.
  EXPECT_EQ(printed, "2100-12-31T23:59:59.999Z");
  EXPECT_EQ(Cli("Sun " + printed).Status, 0);
}

// A field that has no meaning for a body is left out rather than written as null or 0, so the
// tests ask both for what is there and for what is absent.
TEST_F(AlmanacCommand, JsonHasTheFieldsThatApply) {
  const CliRun moon = Cli("Moon 2002-05-10T00:00Z --format json");
  ASSERT_EQ(moon.Status, 0) << moon.Err;
  const auto j = nlohmann::json::parse(moon.Out);
  EXPECT_EQ(j["time"], "2002-05-10T00:00:00Z");
  EXPECT_EQ(j["time_scale"], "UT1") << "no DUT1: the time is UT1";
  for (const char* field : {"body", "time", "time_scale", "gha_deg", "dec_deg", "gha_aries_deg",
                            "sd_arcmin", "hp_arcmin", "v_arcmin", "d_arcmin"})
    EXPECT_TRUE(j.contains(field)) << field;
  // SHA belongs to bodies whose place is given against Aries; the star below has it, the Moon does
  // not.
  EXPECT_FALSE(j.contains("sha_deg"));
  EXPECT_NEAR(j["hp_arcmin"].get<double>(), 54.4, 0.1);
  const auto star =
      nlohmann::json::parse(Cli("\"Al Nair\" 2026-12-30T17:05:12Z --format json").Out);
  // Asked for as "Al Nair", answered with the name as the list of bodies spells it.
  EXPECT_EQ(star["body"], "Al Na'ir");
  EXPECT_TRUE(star.contains("sha_deg") && star.contains("mag"));
  EXPECT_FALSE(star.contains("sd_arcmin") || star.contains("v_arcmin"));
  const auto utc =
      nlohmann::json::parse(Cli("Sun 2026-12-30T17:05:12.5Z --dut1 0.2 --format json").Out);
  // A fraction of a second is printed with three digits, .5 as .500, while the whole seconds above
  // print without any.
  EXPECT_EQ(utc["time"], "2026-12-30T17:05:12.500Z");
  EXPECT_EQ(utc["time_scale"], "UTC");
  // The time stands once, with time_scale to say what it is; there is no second field for UTC.
  EXPECT_FALSE(utc.contains("utc"));
  const auto aries = nlohmann::json::parse(Cli("aries 2002-05-10T00:00Z --format json").Out);
  EXPECT_EQ(aries["body"], "Aries");
  // 37.2' is 0.62°, so the value wanted is 227.62°. The tolerance of 0.05' is half a unit of the
  // last digit the almanac prints.
  EXPECT_NEAR(aries["gha_aries_deg"].get<double>(), 227 + 37.2 / 60, 0.05 / 60);
  EXPECT_EQ(aries["gha_deg"], aries["gha_aries_deg"]);
  EXPECT_FALSE(aries.contains("dec_deg"));
}

TEST_F(AlmanacCommand, DailyPagesAsTextCsvJsonAndPdf) {
  const CliRun text = Cli("--day 2002-05-10..2002-05-11");
  ASSERT_EQ(text.Status, 0) << text.Err;
  // Two days give one form feed: it stands between pages and does not end each of them.
  EXPECT_EQ(Count(text.Out, '\f'), 1) << "one day a page";
  std::istringstream lines(text.Out);
  std::string line;
  // Measured in bytes, which can only overstate the columns of UTF-8 text, so a line that passes
  // does fit 80 columns.
  std::size_t widest = 0;
  while (std::getline(lines, line)) widest = std::max(widest, line.size());
  EXPECT_LE(widest, 80u);
  // The printed page's first row (May 10, 0h): Aries, Venus, Mars, Jupiter.
  EXPECT_NE(
      text.Out.find(" 0 227 37.2 | 151 33.2 N23 58.3 | 151 02.2 N23 44.9 | 124 05.5 N23 04.8"),
      std::string::npos)
      << text.Out;
  // The opening's stars, numbered: Vega 80 44.6, N38 46.9.
  EXPECT_NE(text.Out.find("| 49 Vega              80 44.6 N38 46.9\n"), std::string::npos);

  const CliRun csv = Cli("--day 2002-05-10 --format csv");
  ASSERT_EQ(csv.Status, 0) << csv.Err;
  EXPECT_EQ(csv.Out.rfind("date,hour,body,gha_deg,dec_deg,sha_deg,", 0), 0u);
  // One header, 24 hours of 7 rows (168) and 58 rows of stars: 227 lines.
  EXPECT_EQ(Count(csv.Out, '\n'), 1 + 24 * 7 + 58);

  // Written a day at a time: one array, a comma between days and none after.
  const CliRun json = Cli("--day 2002-05-10..2002-05-12 --format json");
  ASSERT_EQ(json.Status, 0) << json.Err;
  const auto pages = nlohmann::json::parse(json.Out);
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(pages[2]["date"], "2002-05-12");
  EXPECT_EQ(pages[0]["hours"].size(), 24u);
  EXPECT_EQ(pages[0]["stars"].size(), 58u);
  std::ostringstream whole;
  // Parsed as ordered_json because it keeps the order of the keys as read. The plain json type
  // sorts them, and the rewritten text would then differ from the output even when that is right.
  sextaro::cli::WriteJsonDocument(whole, nlohmann::ordered_json::parse(json.Out));
  // EXPECT_TRUE on the comparison prints only this message on failure, where EXPECT_EQ would print
  // both documents.
  EXPECT_TRUE(json.Out == whole.str()) << "as the whole document prints";
  const CliRun oneDay = Cli("--day 2002-05-10 --format json");
  ASSERT_EQ(oneDay.Status, 0) << oneDay.Err;
  // A single day is the edge of the comma rule: still one element, with nothing before or after
  // it.
  EXPECT_EQ(nlohmann::json::parse(oneDay.Out).size(), 1u);

  const fs::path pdf = folder / "days.pdf";
  const CliRun printed = Cli("--day 2002-05-10..2002-05-11 --format pdf -o " + pdf.string());
  ASSERT_EQ(printed.Status, 0) << printed.Err;
  const std::string bytes = ReadFile(pdf);
  EXPECT_EQ(bytes.rfind("%PDF-", 0), 0u);
  int sheets = 0;
  // "/Type /Page" is also the start of "/Type /Pages", the node of the page tree, so the twelfth
  // character decides whether a match counts as a sheet. The search needs the page objects to be
  // uncompressed and written with this spacing.
  for (std::size_t at = bytes.find("/Type /Page"); at != std::string::npos;
       at = bytes.find("/Type /Page", at + 1))
    if (bytes.compare(at, 12, "/Type /Pages") != 0) ++sheets;
  EXPECT_EQ(sheets, 2) << "the two days' opening: its left-hand and right-hand pages";
}

// The text of the PDF's sheets, read back as a reader would (pdftotext),
// split at its form feeds, each run of blanks made one.
std::vector<std::string> SheetTexts(const fs::path& pdf) {
  // Written beside the PDF, a4.pdf giving a4.pdf.txt, so it stays in the test's folder.
  const fs::path text = pdf.string() + ".txt";
  const std::string command = "pdftotext -layout " + pdf.string() + " " + text.string();
  // Needs pdftotext on the PATH. An ASSERT cannot be used in a function that returns a value, so a
  // failed run is recorded and the function goes on.
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  std::vector<std::string> sheets;
  std::istringstream whole(ReadFile(text));
  // A piece that holds only blanks and newlines is skipped, so a blank sheet does not add to the
  // number the caller checks.
  for (std::string sheet; std::getline(whole, sheet, '\f');)
    if (sheet.find_first_not_of(" \n") != std::string::npos) {
      std::string blanks;
      // Only two blanks in a row count as equal. "23   88 46.8" becomes "23 88 46.8", while the
      // doubled digits of 22 and repeated newlines stay, so the tests can look for a row without
      // knowing the column widths.
      std::unique_copy(sheet.begin(), sheet.end(), std::back_inserter(blanks),
                       [](char a, char b) { return a == ' ' && b == ' '; });
      sheets.push_back(blanks);
    }
  return sheets;
}

// An opening fits each of its pages on a sheet of either paper, under its
// headings, as the almanac prints it: the three days' hours on the left with
// the stars, on the right with the table.
TEST_F(AlmanacCommand, AnOpeningFitsTwoSheetsOfEitherPaper) {
  for (const char* paper : {"a4", "letter"}) {
    // Named after the paper, so the second run does not write over the first one's file.
    const fs::path pdf = folder / (std::string(paper) + ".pdf");
    const CliRun run = Cli("--day 2021-01-01..2021-01-03 --format pdf --paper " +
                           std::string(paper) + " -o " + pdf.string());
    ASSERT_EQ(run.Status, 0) << run.Err;
    const std::vector<std::string> sheets = SheetTexts(pdf);
    // Must stop the test here on failure, since both sheets are indexed next.
    ASSERT_EQ(sheets.size(), 2u) << paper;
    const std::string& left = sheets[0];
    const std::string& right = sheets[1];
    // Headings show that a page carries the right columns, and the rows checked further on show
    // that it was not cut off at the foot: a page that ran over would have moved them to a third
    // sheet.
    for (const char* heading : {"2021 January 1, 2, 3", "ARIES", "VENUS", "SATURN", "STARS"})
      EXPECT_NE(left.find(heading), std::string::npos) << paper << ": " << heading;
    for (const char* heading : {"2021 January 1, 2, 3", "SUN", "MOON", "Twilight", "Moonset"})
      EXPECT_NE(right.find(heading), std::string::npos) << paper << ": " << heading;
    // The last hour of the third day, and the last rows of the columns.
    EXPECT_NE(left.find("23 88 46.8"), std::string::npos) << paper << ": Aries, Jan 3, 23h";
    EXPECT_NE(left.find("Saturn"), std::string::npos) << paper << ": the planets' SHA";
    EXPECT_NE(right.find("163 47.8 S22 43.3"), std::string::npos) << paper << ": Sun, Jan 3, 23h";
    EXPECT_NE(right.find("S60 21 22 22 56"), std::string::npos) << paper << ": the table's end";
  }
}

}  // namespace
