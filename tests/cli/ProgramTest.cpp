// Runs the real sextaro-cli as a user would and checks what it printed, its
// exit status and what it left on disk.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/CliRun.h"

namespace {

namespace fs = std::filesystem;
using sextaro::testing::CliRun;
using sextaro::testing::ReadFile;

// Gives every test its own folder as the program's working directory, so inputs can be named
// without a path and stray files can be found by listing it.
class ProgramTest : public ::testing::Test {
 protected:
  // Arguments as a shell would read them.
  CliRun Cli(const std::string& arguments) { return sextaro::testing::RunCli(arguments, dir); }

  sextaro::testing::TestFolder folder{"sextaro-cli"};
  // Refers into folder, so it has to be declared after it: members are initialised in the order of
  // their declaration.
  const fs::path& dir = folder.Path();
};

TEST_F(ProgramTest, HelpListsTheSubcommands) {
  CliRun run = Cli("--help");
  EXPECT_EQ(run.Status, 0);
  for (const char* command :
       {"table", "reduce", "identify", "almanac", "examples", "fix", "plan"}) {
    // Two blanks before the name and one after it match the entry in the list, and not the same
    // word inside a description.
    EXPECT_NE(run.Out.find(std::string("  ") + command + " "), std::string::npos) << run.Out;
  }
  EXPECT_EQ(run.Err, "");
}

TEST_F(ProgramTest, VersionIsTheProjectVersion) {
  CliRun run = Cli("--version");
  EXPECT_EQ(run.Status, 0);
  // The version macro has to expand to a string literal, since it is joined to its neighbours at
  // compile time.
  EXPECT_EQ(run.Out, "sextaro-cli " SEXTARO_VERSION "\n");
}

TEST_F(ProgramTest, AUsageErrorIsOneLineStatusTwoAndNoFile) {
  fs::path out = dir / "out.txt";
  // These are a missing command, an unknown command and an unknown option of a known command.
  for (std::string arguments : {"", "nonsense", "examples --no-such-option"}) {
    CliRun run = Cli(arguments + " -o " + out.string());
    EXPECT_EQ(run.Status, 2) << arguments;
    EXPECT_EQ(run.Err.rfind("sextaro-cli: ", 0), 0u) << run.Err;
    // The first line end must also be the last character, which proves that there is exactly one
    // line.
    EXPECT_EQ(run.Err.find('\n'), run.Err.size() - 1) << "one line: " << run.Err;
    EXPECT_EQ(run.Out, "");
    EXPECT_FALSE(fs::exists(out));
  }
  // Goes further than the check of out.txt: a temporary file under another name would be found as
  // well.
  EXPECT_TRUE(fs::is_empty(dir));
}

// Each refusal: one line naming the option, the text and the fault; status 2;
// no output file, not even a temporary one.
TEST_F(ProgramTest, BadValuesAreRefusedBeforeAnyWork) {
  // Completes the reduction with the unknown method, so that the method is the one fault in that
  // command.
  const std::string sight = " --lon \"43 45 W\" --dec 15S --gha 131 --ho 11";
  struct Case {
    std::string Arguments;
    std::string Message;
  };
  // The refusals come before any input is read: sights.toml does not exist in this folder, yet the
  // messages are about --method and --plot and not about a missing file.
  for (const Case& c : {
           Case{"table --lat '41 75 N' --dec 15N",
                "--lat: minutes must be below 60 in \"41 75 N\""},
           Case{"table --lat 91N --dec 15N", "--lat: latitude must not pass 90\xC2\xB0 in \"91N\""},
           Case{"table --lat 31E --dec 15N", "--lat: the name must be N or S, not E in \"31E\""},
           Case{"table --lat 31N --dec '15 30 W'",
                "--dec: the name must be N or S, not W in \"15 30 W\""},
           Case{"table --lat 39N..30N --dec 15N", "--lat: a range runs upward"},
           Case{"table --lat 30S..39N --dec 15N", "--lat: a range keeps one name"},
           Case{"table --lat 31N --dec 15N --format xml",
                "--format: must be one of text|csv|json|pdf, not \"xml\""},
           Case{"reduce --method d --lat 39S --lon 43W --dec 15S --ho 11 --gha 360",
                "--gha: an hour angle must be below 360\xC2\xB0 in \"360\""},
           Case{"reduce --method x --lat 39S" + sight,
                "--method: must be one of d|dt|dtl, not \"x\""},
           Case{"reduce --method d --lon 43W --dec 15S --gha 131 --ho 11",
                "--lat: needed (or --csv FILE)"},
           Case{"identify --lat 30N --alt 50 --az 24", "--az: the name E or W is needed in \"24\""},
           Case{"identify --lat 30N --alt -5 --zn 24", "--alt: the body must be above the horizon"},
           // The same refusals of a choice, a number and a picture's name in every command.
           Case{"examples 13", "N: must be a whole number from 1 to 12, not \"13\""},
           Case{"examples 1.5", "N: must be a whole number from 1 to 12, not \"1.5\""},
           Case{"plan --dr '41N 70W' --date 2026-12-30 --course 90 --speed 70",
                "--speed: must be a number from 0 to 60, not \"70\""},
           Case{"plan --dr '41N 70W' --date 2026-12-30 --twilight noon",
                "--twilight: must be one of morning|evening|both, not \"noon\""},
           Case{"fix sights.toml --method table",
                "--method: must be one of direct|ho214, not \"table\""},
           Case{"fix sights.toml --plot sheet.gif",
                "--plot: the picture's name must end in .pdf, .svg or .png, not \"sheet.gif\""},
           Case{"almanac --day 2026-12-30 --paper a3",
                "--paper: must be one of a4|letter, not \"a3\""},
       }) {
    fs::path out = dir / "out.txt";
    CliRun run = Cli(c.Arguments + " -o " + out.string());
    EXPECT_EQ(run.Status, 2) << c.Arguments;
    EXPECT_EQ(run.Err, "sextaro-cli: " + c.Message + "\n") << c.Arguments;
    EXPECT_EQ(run.Out, "");
    // Checked in every round, so the message shows which command left a file behind.
    EXPECT_TRUE(fs::is_empty(dir)) << c.Arguments;
  }
}

TEST_F(ProgramTest, ABatchReducesTheGoodRowsAndNamesTheBadOnes) {
  std::ofstream(dir / "sights.csv") << "lat,lon,dec,gha,ho,method\n"
                                       "39 12 S,43 45 W,14 55.3 S,131 01.1,11 36.7,dt\n"
                                       "39 72 S,43 45 W,14 55.3 S,131 01.1,11 36.7,dt\n"
                                       "\n"
                                       "37 28 S,132 35 E,12 34.9 N,262 29.9,30 26.5,\n";
  fs::path out = dir / "results.csv";
  CliRun run = Cli("reduce --method dtl --format csv --csv " + (dir / "sights.csv").string() +
                   " -o " + out.string());
  // The good rows are still written to the output file although the status is 1.
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Err, "sextaro-cli: " + (dir / "sights.csv").string() +
                         ":3: lat: minutes must be below 60 in \"39 72 S\"\n"
                         "sextaro-cli: 1 of 3 sights could not be reduced\n");
  std::istringstream lines(ReadFile(out));
  std::vector<std::string> rows;
  // Keeps a row up to its second comma: the inner find gives the first comma, and the outer one
  // starts just after it. "2,dt,..." becomes "2,dt".
  for (std::string line; std::getline(lines, line);)
    rows.push_back(line.substr(0, line.find(',', line.find(',') + 1)));
  // The row's own dt wins over --method dtl; the row without a method shows dtl. The numbers 2 and
  // 5 are lines of the input, not a running count.
  EXPECT_EQ(rows, (std::vector<std::string>{"line,method", "2,dt", "5,dtl"}));
}

TEST_F(ProgramTest, APdfIsWrittenWholeForPrinting) {
  fs::path out = dir / "page.pdf";
  CliRun run = Cli("table --lat 31N --dec 15.5N --format pdf --paper letter -o " + out.string());
  EXPECT_EQ(run.Status, 0) << run.Err;
  // A PDF begins with this signature, so the check tells it from a text page or an empty file.
  EXPECT_EQ(ReadFile(out).rfind("%PDF-", 0), 0u);
}

// Menu 5's own example: latitude 30°33' N, altitude 50°, Az 24 W; as E the LHA
// turns to 324.1; a Zn of 336 with a north latitude is Az 24 W again.
TEST_F(ProgramTest, IdentifyPrintsMenuFivesLines) {
  // The part shared by the runs ends before the LHA. The literal is cut after the first degree
  // sign because "\xB031" would be read as one long hex escape.
  const std::string lines =
      "Dec. =  63\xC2\xB0"
      "31' N,  Dec. Name Same as Lat. Name\n\nH.A. =  35.9\xC2\xB0 W\n\n";
  CliRun west = Cli("identify --lat '30 33 N' --alt 50 --az '24 W'");
  EXPECT_EQ(west.Out, lines + "LHA =   35.9\xC2\xB0\n");
  // An hour angle of 35.9° to the east is an LHA of 360 - 35.9 = 324.1.
  CliRun east = Cli("identify --lat '30 33 N' --alt 50 --az '24 E'");
  EXPECT_NE(east.Out.find("LHA =  324.1\xC2\xB0\n"), std::string::npos) << east.Out;
  // A Zn of 336 lies 360 - 336 = 24 degrees west of north, so it must give the same hour angle as
  // the first run.
  CliRun zn = Cli("identify --lat '30 33 N' --alt 50 --zn 336 --format json");
  EXPECT_NE(zn.Out.find("\"ha_name\": \"W\""), std::string::npos) << zn.Out;
  // The search stops at 35.89 because JSON carries more decimals than the text, which rounds the
  // angle to 35.9.
  EXPECT_NE(zn.Out.find("\"lha_deg\": 35.89"), std::string::npos) << zn.Out;
}

TEST_F(ProgramTest, AnOutputThatCannotBeWrittenIsOneLineAndStatusTwo) {
  const std::string nowhere = (dir / "no-such-folder" / "out").string();
  // The commands differ in what they compute, but the failure to open the output must read the
  // same in all of them.
  for (const char* command :
       {"examples", "almanac Sun 2026-12-30T17:05:12Z", "identify --lat 40N --alt 30 --zn 210",
        "plan --dr '41 10N 070 15W' --date 2026-12-30"}) {
    const CliRun run = Cli(std::string(command) + " -o " + nowhere);
    EXPECT_EQ(run.Status, 2) << command;
    EXPECT_EQ(run.Err, "sextaro-cli: cannot write " + nowhere + ": No such file or directory\n")
        << command;
  }
  // The name ends in .png, so it passes the check of the picture's name, and the failure comes
  // from writing the file.
  const CliRun plot =
      Cli("plan --dr '41 10N 070 15W' --date 2026-12-30 --plot " + nowhere + ".png");
  EXPECT_EQ(plot.Status, 2);
  EXPECT_EQ(plot.Out, "") << "nothing is printed once the picture failed";
}

// What a person reads fits 80 columns: every command's text and every --help.
TEST_F(ProgramTest, TextFitsEightyColumns) {
  // The fix among the commands below reads this file. Its two Sun sights are over three hours
  // apart, with course and speed given for the run between them.
  std::ofstream(dir / "sights.toml") << R"([observer]
height_of_eye_m = 3.0
index_error_arcmin = 1.2

[dr]
time = "2026-12-30T13:30:00Z"
lat = "41 01.0 N"
lon = "70 12.0 W"
course_deg = 235.0
speed_kn = 12.5

[[sight]]
time = "2026-12-30T13:30:00Z"
body = "Sun"
hs = "11 29.2"
limb = "lower"

[[sight]]
time = "2026-12-30T16:47:00Z"
body = "Sun"
hs = "25 49.0"
limb = "lower"
)";
  // These are ordinary calls of each command; the help texts are added in the loop below, so that
  // both kinds go through one check.
  std::vector<std::string> commands = {
      "table --lat 31N --dec 15.5N",
      "reduce --method dtl --lat '39 12 S' --lon '43 45 W' --dec '14 55.3 S' --gha '131 01.1' "
      "--ho '11 36.7'",
      "identify --lat '30 33 N' --alt 50 --az '24 W'",
      "examples",
      "examples 12",
      "almanac Moon 2026-12-30T17:05:12Z",
      "almanac --day 2026-12-30",
      "fix sights.toml --method ho214",
      "plan --dr '41 10N 070 15W' --date 2026-12-30 --course 235 --speed 6.5",
      "plan --dr '33 52S 151 12E' --date 2026-06-15",
      "--help"};
  for (const char* command : {"table", "reduce", "identify", "almanac", "examples", "fix", "plan"})
    commands.push_back(std::string(command) + " --help");
  for (const std::string& command : commands) {
    const CliRun run = Cli(command);
    // A command that fails might print nothing and so pass the width check unnoticed, which is why
    // the status is tested too.
    EXPECT_EQ(run.Status, 0) << command << ": " << run.Err;
    std::istringstream lines(run.Out);
    for (std::string line; std::getline(lines, line);) {
      // Counts characters and not bytes: in UTF-8 the bytes after the first of a character have
      // the form 10xxxxxx and are skipped. A degree sign, C2 B0, thus counts as one column.
      const auto columns =
          std::count_if(line.begin(), line.end(), [](char c) { return (c & 0xC0) != 0x80; });
      EXPECT_LE(columns, 80) << command << ":\n" << line;
    }
  }
}

TEST_F(ProgramTest, TheWorkedExamplesCheck) {
  CliRun run = Cli("examples --check");
  EXPECT_EQ(run.Status, 0) << run.Err;
  // The total is the same 12 that bounds the example numbers, so adding an example changes this
  // line and the refusals of "examples 13" and "examples 1.5".
  EXPECT_EQ(run.Out, "12 of 12 worked examples agree\n");
}

}  // namespace
