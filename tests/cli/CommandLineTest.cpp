// What the program says of a command line it cannot take, and of a failure of
// its own: one line on standard error in plain words and the agreed status.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "arithmetic/Stops.h"
#include "cli/Run.h"
#include "tests/support/CliRun.h"

namespace sextaro::cli {
namespace {

using testing::CliRun;

class CommandLineTest : public ::testing::Test {
 protected:
  CliRun Cli(const std::string& arguments) { return testing::RunCli(arguments, folder.Path()); }

  testing::TestFolder folder{"sextaro-cli-command-line"};
};

TEST_F(CommandLineTest, AWrongWordIsNamedWithTheNearestNames) {
  struct Case {
    std::string Arguments;
    std::string Message;
  };
  for (const Case& c : {
           // A suggestion appears only when a known name is near: "tabel" leads to "table" and
           // "Plan" to "plan", while "frob" gets none.
           Case{"tabel", "unknown command \"tabel\" (did you mean \"table\"?)"},
           Case{"Plan --date 2026-12-30", "unknown command \"Plan\" (did you mean \"plan\"?)"},
           Case{"frob", "unknown command \"frob\""},
           Case{"help tabel", "unknown command \"tabel\" (did you mean \"table\"?)"},
           Case{"-V", "unknown option \"-V\""},
           Case{"--frobnicate", "unknown option \"--frobnicate\""},
           Case{"--verison", "unknown option \"--verison\" (did you mean \"--version\"?)"},
           // Before the missing --lat: the unknown option is the likelier fault.
           Case{"table --frob", "table: unknown option \"--frob\""},
           Case{"table --lat 31N --dec 15N --fromat=pdf",
                "table: unknown option \"--fromat\" (did you mean \"--format\"?)"},
           Case{"table --lat 31N --dec 15N --=pdf", "table: unknown option \"--\""},
           Case{"examples 1 2", "examples: unexpected argument \"2\""},
           Case{"table --lat 31N --lat 32N --dec 15N", "--lat: given 2 times; give it once"},
           Case{"", "a command is needed (sextaro-cli --help lists them)"},
           Case{"table --dec 15N", "--lat: needed"},
           Case{"fix", "LOG: needed"},
       }) {
    const CliRun run = Cli(c.Arguments);
    // Status, message and empty standard output are checked together, so a refused command line
    // may not print part of a result.
    EXPECT_EQ(run.Status, 2) << c.Arguments;
    EXPECT_EQ(run.Err, "sextaro-cli: " + c.Message + "\n") << c.Arguments;
    EXPECT_EQ(run.Out, "") << c.Arguments;
  }
}

TEST_F(CommandLineTest, HelpAsACommandGivesTheSameHelp) {
  // The empty word stands for the whole program: "help" alone must print what "--help" alone does.
  for (const std::string command : {"", "table", "fix"}) {
    const CliRun asked = Cli("help " + command);
    const CliRun flag = Cli(command + " --help");
    EXPECT_EQ(asked.Status, 0) << command;
    EXPECT_EQ(asked.Out, flag.Out) << command;
    EXPECT_EQ(asked.Err, "") << command;
  }
}

// A terminal escape typed into an argument or a file reaches the terminal as
// visible text.
TEST_F(CommandLineTest, TheUsersControlBytesAreShownEscaped) {
  // The shell's printf turns the octal codes into real bytes, so the program receives ESC, BEL and
  // 0xFF. They must come back as the visible \e, \a and \xff.
  const CliRun word = Cli("\"$(printf 'ta\\033]0;TITLE\\007bel\\377')\"");
  EXPECT_EQ(word.Err, "sextaro-cli: unknown command \"ta\\e]0;TITLE\\abel\\xff\"\n");
  const CliRun angle = Cli("table --dec 15N --lat \"$(printf '41\\033[2J N')\"");
  EXPECT_EQ(angle.Status, 2);
  // Two checks are needed: no raw ESC may remain, and the escaped text must be there, so dropping
  // the byte would not pass either.
  EXPECT_EQ(angle.Err.find('\x1B'), std::string::npos) << angle.Err;
  EXPECT_NE(angle.Err.find("41\\e[2J N"), std::string::npos) << angle.Err;
}

// A program with one command that fails as `fail` does, run in process.
int RunFailing(const std::function<void()>& fail) {
  CLI::App app;
  SetUpProgram(app, "0");
  app.add_subcommand("work", "")->callback(fail);
  std::vector<std::string> arguments = {"sextaro-cli", "work"};
  std::vector<char*> argv;
  // argv points into the strings of `arguments`, which must stay unchanged until RunCommandLine
  // returns.
  for (std::string& a : arguments) argv.push_back(a.data());
  return RunCommandLine(app, static_cast<int>(argv.size()), argv.data());
}

// Status 2 is for a usage or output error, 1 for work that partly failed, and 70 for a fault
// inside the program. Control bytes in a message are escaped, so the newline in "drawing
// failed\nbadly" is printed as a backslash and an n and the report stays on one line.
TEST(CommandLineStatus, EachFailureHasItsStatusAndOneLine) {
  struct Case {
    std::function<void()> Fail;
    int Status;
    std::string Err;
  };
  for (const Case& c : {
           Case{[] { throw UsageError("--lat", "bad \x1B[2J"); }, 2,
                "sextaro-cli: --lat: bad \\e[2J\n"},
           Case{[] { throw OutputError("cannot write x"); }, 2, "sextaro-cli: cannot write x\n"},
           Case{[] { throw PartlyFailed("1 of 3 failed"); }, 1, "sextaro-cli: 1 of 3 failed\n"},
           // Faults of the program: the core's arithmetic stop, an impossible
           // state, anything else.
           Case{[] { FatalStop(kOverflow); }, 70, "sextaro-cli: internal error: Overflow\n"},
           Case{[] { throw std::logic_error("NaN reached DegMinText"); }, 70,
                "sextaro-cli: internal error: NaN reached DegMinText\n"},
           Case{[] { throw std::runtime_error("drawing failed\nbadly"); }, 70,
                "sextaro-cli: internal error: drawing failed\\nbadly\n"},
           Case{[] { throw 42; }, 70,
                "sextaro-cli: internal error: an exception of an unknown type\n"},
       }) {
    ::testing::internal::CaptureStderr();
    // The capture begun just before is ended by GetCapturedStderr, so each case must make both
    // calls, in this order.
    EXPECT_EQ(RunFailing(c.Fail), c.Status) << c.Err;
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.Err);
  }
}

// A throw written directly in the noexcept lambda below would draw a compiler warning; behind a
// function call it does not.
void Throw() {
  throw std::runtime_error("thrown where none may be");
}

// An exception that leaves a noexcept function goes to std::terminate and cannot be caught by
// RunCommandLine. By default that aborts by signal, so an exit with 70 requires a terminate
// handler that prints the line and exits. EXPECT_EXIT runs the statement in a child process, so
// the test program itself goes on.
TEST(CommandLineStatusDeathTest, AnExceptionWhereNoneMayBeIsAnInternalError) {
  const auto escape = []() noexcept { Throw(); };
  EXPECT_EXIT(RunFailing(escape), ::testing::ExitedWithCode(70),
              "^sextaro-cli: internal error: thrown where none may be\n$");
}

}  // namespace
}  // namespace sextaro::cli
