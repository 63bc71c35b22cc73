// The sextaro executable asked for its help or version, or given an argument
// it does not take: it answers and ends without starting the full screen.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/RunCommand.h"

namespace {

using sextaro::testing::CommandRun;
using sextaro::testing::RunCommand;

// Standard output, or standard error with `errors`; never a terminal.
CommandRun Sextaro(const std::string& arguments, bool errors = false) {
  const std::string streams = errors ? " 2>&1 >/dev/null" : " 2>/dev/null";
  return RunCommand(std::string(SEXTARO) + " " + arguments + " </dev/null" + streams);
}

TEST(ProgramArguments, HelpAndVersionPrintAndEnd) {
  const CommandRun help = Sextaro("--help");
  EXPECT_EQ(help.Status, 0);
  EXPECT_NE(help.Out.find("usage: sextaro "), std::string::npos) << help.Out;
  EXPECT_NE(help.Out.find("It takes no options."), std::string::npos) << help.Out;
  EXPECT_EQ(Sextaro("--help", true).Out, "");
  const CommandRun version = Sextaro("--version");
  EXPECT_EQ(version.Status, 0);
  EXPECT_EQ(version.Out, "sextaro " SEXTARO_VERSION "\n");
}

TEST(ProgramArguments, AnyOtherArgumentIsRefusedWithTheUsage) {
  const std::string usage = "; usage: sextaro [--help | --version]\n";
  struct Case {
    std::string Arguments;
    std::string Err;
  };
  for (const Case& c : {
           Case{"-h", "sextaro: unknown argument \"-h\"" + usage},
           Case{"help", "sextaro: unknown argument \"help\"" + usage},
           Case{"--help --version", "sextaro: unknown argument \"--version\"" + usage},
           Case{"--version 1", "sextaro: unknown argument \"1\"" + usage},
           Case{"\"$(printf 'x\\033]0;T\\007')\"",
                "sextaro: unknown argument \"x\\e]0;T\\a\"" + usage},
       }) {
    EXPECT_EQ(Sextaro(c.Arguments).Status, 2) << c.Arguments;
    EXPECT_EQ(Sextaro(c.Arguments, true).Out, c.Err) << c.Arguments;
  }
}

// Without arguments it starts as before, and here finds no terminal.
TEST(ProgramArguments, WithoutArgumentsItWantsATerminal) {
  const CommandRun run = Sextaro("", true);
  EXPECT_EQ(run.Status, 2);
  EXPECT_EQ(run.Out, "sextaro: standard input and output must be a terminal\n");
}

}  // namespace
