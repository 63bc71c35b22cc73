// The files a command reads, named on its command line: a file, or "-" for
// standard input. Each is read whole before any work, and a file that cannot
// be read is refused with the reason ("cannot read sights.toml: No such file
// or directory", "... Is a directory").
#pragma once

#include <CLI/CLI.hpp>
#include <string>

namespace sextaro::cli {

struct InputText {
  std::string Name;  // for messages: as given, or "standard input" for "-"
  std::string Text;
};

// Throws UsageError when the file cannot be read.
InputText ReadInput(const std::string& path);

// An option (or a positional, for a name without dashes) naming an input
// file, marked so that no output of the command can be that file
// (cli/FileRoles.h).
CLI::Option* AddInputOption(CLI::App& cmd, const std::string& name, std::string& path,
                            const std::string& help);

}  // namespace sextaro::cli
