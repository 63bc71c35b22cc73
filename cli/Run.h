// Reads the command line, runs the chosen subcommand and turns every failure
// into one line on standard error and an exit status: 0 done, 1 the work ran
// but some of it failed, 2 a usage error or an output that could not be
// written (nothing was done, or nothing of it was kept), 3 an alarm raised by
// what the work found, 70 an internal error
// (a fault of the program, not of what it was given).
#pragma once

#include <CLI/CLI.hpp>
#include <stdexcept>
#include <string>

namespace sextaro::cli {

inline constexpr int kExitPartlyFailed = 1;
inline constexpr int kExitRefused = 2;
inline constexpr int kExitAlarm = 3;      // gps-check: the GPS disagrees with the sky
inline constexpr int kExitInternal = 70;  // EX_SOFTWARE of sysexits.h

// A usage error found after the command line was read (two options that do
// not go together, a range the wrong way round, a value the work cannot
// take): status 2.
class UsageError : public std::runtime_error {
 public:
  UsageError(const std::string& option, const std::string& problem)
      : std::runtime_error(option + ": " + problem) {}
  explicit UsageError(const std::string& message) : std::runtime_error(message) {}
};

// The output file (or standard output) could not be written; a file is then
// left as it was. Status 2.
class OutputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Some rows of a batch failed and were reported one by one; the others are
// done. Status 1.
class PartlyFailed : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The work ran and what it found calls for an alarm (the GPS outside the
// celestial fix's ellipse): status 3, so that a script can raise it.
class Alarm : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Any other exception (std::logic_error for an impossible state, the core's
// FatalError, ...) is an internal error: "sextaro-cli: internal error: ...",
// status 70.

// One message line on standard error, "sextaro-cli: MESSAGE", with the
// control characters and bytes that are not UTF-8 of the user's text in it
// shown escaped (EscapedText): every message of the program passes here.
void PrintMessage(const std::string& message);

// "sextaro-cli: warning: MESSAGE", escaped the same way.
void PrintWarning(const std::string& message);

// The program's name, help footer and subcommand rule, before the subcommands
// are added.
void SetUpProgram(CLI::App& app, const std::string& version);

// `sextaro-cli help [COMMAND]`: the help of the program or of a command, as
// --help gives it. Added after the other subcommands.
void AddHelpCommand(CLI::App& app);

int RunCommandLine(CLI::App& app, int argc, char** argv);

// The status and message line of the exception being handled; for a catch
// block outside RunCommandLine (main's own set-up).
int ReportCurrentException();

}  // namespace sextaro::cli
