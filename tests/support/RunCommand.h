// A program run from a test through the shell (a reference script, say), and
// what it printed.
#pragma once

#include <string>

namespace sextaro::testing {

struct CommandRun {
  int Status;       // the exit status, -1 when it could not run or was killed
  std::string Out;  // all it wrote on standard output
};

CommandRun RunCommand(const std::string& command);

}  // namespace sextaro::testing
