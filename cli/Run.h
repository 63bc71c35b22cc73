// Reads the command line, runs the chosen subcommand and turns every failure
// into one line on standard error and an exit status: 0 done, 1 the work ran
// but some of it failed, 2 a usage error or an output that could not be
// written (nothing was done, or nothing of it was kept).
#pragma once

#include <CLI/CLI.hpp>
#include <stdexcept>
#include <string>

namespace sextaro::cli {

// A usage error found after the command line was read (two options that do
// not go together, a range the wrong way round): status 2.
class UsageError : public std::runtime_error {
 public:
  UsageError(const std::string& option, const std::string& problem)
      : std::runtime_error(option + ": " + problem) {}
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

// The program's name, help footer and subcommand rule, before the subcommands
// are added.
void SetUpProgram(CLI::App& app, const std::string& version);

int RunCommandLine(CLI::App& app, int argc, char** argv);

}  // namespace sextaro::cli
