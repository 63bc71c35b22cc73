// The real sextaro-cli run without a shell, so that a test sees what a shell
// would hide: whether it ended by a signal, and how long it took. A run that
// outlives its deadline is killed and said so.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace sextaro::testing {

struct CliProcessEnd {
  int Status = -1;          // the exit status; -1 when it did not exit
  int Signal = 0;           // the signal that ended it, 0 when none
  bool KilledLate = false;  // still running at the deadline, then killed
  double Seconds = 0;       // wall-clock time from start to end
  std::string Out;
  std::string Err;
};

// Runs sextaro-cli with `arguments` (each one argument, as given) in the folder
// `dir`, with nothing on its standard input.
CliProcessEnd RunCliProcess(const std::vector<std::string>& arguments,
                            const std::filesystem::path& dir, double deadlineSeconds);

// The command line a shell takes to run the same again, each argument quoted.
std::string ShellCommand(const std::vector<std::string>& arguments);

}  // namespace sextaro::testing
