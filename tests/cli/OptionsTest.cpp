/*
 * Registers one small command with the shared option helpers and feeds it argument lists inside
 * the test process, checking the values stored, the exit status and the text on stderr. The
 * fixture owns the parser and the variables its options write to, and a flag set by the command's
 * callback tells whether the command ran. That state lasts through all the runs of one test, so
 * the order of runs matters where a default is checked or the flag is read again.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "cli/Options.h"
#include "cli/Run.h"

namespace sextaro::cli {

using angles::AngleKind;

namespace {

// A program with one command taking the shared options, run in process.
class OptionsTest : public ::testing::Test {
 protected:
  // The options are bound to members of this fixture, and the callback captures it, so parser and
  // targets must live equally long.
  OptionsTest() {
    SetUpProgram(app, "0");
    CLI::App* cmd = app.add_subcommand("page", "");
    AddAngleOption(*cmd, "--lat", lat, AngleKind::Latitude, "")->required();
    AddFormatOption(*cmd, format, {OutputFormat::Text, OutputFormat::Json});
    AddOutputOption(*cmd, output);
    AddWordOption(*cmd, "--method", method, kMethods, "");
    cmd->callback([this] { ran = true; });
  }

  int Run(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "sextaro-cli");
    std::vector<char*> argv;
    // The pointers lead into the strings of the vector, so the program name has to be inserted
    // first: a later insertion could move the strings and leave the pointers dangling.
    for (std::string& a : arguments) argv.push_back(a.data());
    ::testing::internal::CaptureStderr();
    int status = RunCommandLine(app, static_cast<int>(argv.size()), argv.data());
    err = ::testing::internal::GetCapturedStderr();
    return status;
  }

  enum class Method { D, DT, DTL };
  inline static const OptionWords<Method> kMethods = {
      {"d", Method::D}, {"dt", Method::DT}, {"dtl", Method::DTL}};

  CLI::App app;
  std::optional<Method> method;
  long double lat = 0;
  // Csv is not among the formats the command accepts, so finding Text after a run proves that the
  // default was really stored.
  OutputFormat format = OutputFormat::Csv;
  std::string output;
  bool ran = false;
  std::string err;
};

TEST_F(OptionsTest, GoodValuesReachTheCommand) {
  EXPECT_EQ(Run({"page", "--lat", "41 17.5 S", "--format", "json", "-o", "x.json"}), 0);
  EXPECT_TRUE(ran);
  // South is negative: 41°17.5' S becomes -41.2917.
  EXPECT_NEAR(static_cast<double>(lat), -(41 + 17.5 / 60), 1e-12);
  EXPECT_EQ(format, OutputFormat::Json);
  EXPECT_EQ(output, "x.json");
}

TEST_F(OptionsTest, TheFirstFormatIsTheDefault) {
  EXPECT_EQ(Run({"page", "--lat", "1N"}), 0);
  EXPECT_EQ(format, OutputFormat::Text);
}

TEST_F(OptionsTest, ABadValueIsOneLineNamingTheOptionAndNothingRuns) {
  struct Case {
    std::vector<std::string> Arguments;
    std::string Message;
  };
  for (const Case& c : {Case{{"page", "--lat", "41 75 N"},
                             "sextaro-cli: --lat: minutes must be below 60 in \"41 75 N\"\n"},
                        Case{{"page", "--lat", "1N", "--format", "pdf"},
                             "sextaro-cli: --format: must be one of text|json, not \"pdf\"\n"}}) {
    EXPECT_EQ(Run(c.Arguments), 2);
    EXPECT_EQ(err, c.Message);
    EXPECT_FALSE(ran);
  }
}

TEST_F(OptionsTest, AWordGivesItsValueAndOnlyAWordIsTaken) {
  EXPECT_EQ(Run({"page", "--lat", "1N"}), 0);
  // Must be checked before any run gives the option, since the same member holds the result of the
  // later runs.
  EXPECT_EQ(method, std::nullopt);
  EXPECT_EQ(Run({"page", "--lat", "1N", "--method", "dtl"}), 0);
  EXPECT_EQ(method, Method::DTL);
  EXPECT_EQ(Run({"page", "--lat", "1N", "--method=dt"}), 0);
  EXPECT_EQ(method, Method::DT);
  // "0" is what the first word is turned into on its way to the value.
  for (const std::string text : {"x", "0", "", "D", "dt "}) {
    // The successful runs above have set the flag; without this reset the check below would fail
    // even when the command did not run.
    ran = false;
    EXPECT_EQ(Run({"page", "--lat", "1N", "--method", text}), 2) << text;
    EXPECT_EQ(err, "sextaro-cli: --method: must be one of d|dt|dtl, not \"" + text + "\"\n");
    EXPECT_FALSE(ran);
  }
  // Given twice, the option is refused as such, whichever of its words is wrong.
  for (const char* second : {"x", "d"}) {
    // The second round repeats a valid word, so the count is refused even when both words are
    // good.
    EXPECT_EQ(Run({"page", "--lat", "1N", "--method", "dt", "--method", second}), 2);
    EXPECT_EQ(err, "sextaro-cli: --method: given 2 times; give it once\n");
  }
}

TEST_F(OptionsTest, FailuresAfterReadingHaveTheirOwnStatus) {
  // Replaces the callback of the fixture, so the exception is thrown after the options were read
  // without fault. UsageError takes the option's name for the message and ends in status 2;
  // PartlyFailed below ends in status 1.
  app.get_subcommand("page")->callback([] { throw UsageError("--lat", "a range runs upward"); });
  EXPECT_EQ(Run({"page", "--lat", "1N"}), 2);
  EXPECT_EQ(err, "sextaro-cli: --lat: a range runs upward\n");
  app.get_subcommand("page")->callback([] { throw PartlyFailed("2 of 5 rows failed"); });
  EXPECT_EQ(Run({"page", "--lat", "1N"}), 1);
  EXPECT_EQ(err, "sextaro-cli: 2 of 5 rows failed\n");
}

}  // namespace
}  // namespace sextaro::cli
