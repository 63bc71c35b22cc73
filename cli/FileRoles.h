// The files named on a subcommand's command line, checked together once the
// command line is read and before any work: no output is one of the inputs,
// and no two outputs are one file. A file is the same by device and inode
// however it is spelt (s.toml, ./s.toml, a symlink, a hard link); an output
// that does not exist yet is compared by its path.
#pragma once

#include <CLI/CLI.hpp>

namespace sextaro::cli {

// Marks `option` as naming a file the command reads ("-": standard input).
CLI::Option* MarkInputFile(CLI::Option* option);

// Marks `option` as naming a file the command writes ("-": standard output).
CLI::Option* MarkOutputFile(CLI::Option* option);

// Throws UsageError, naming the output, when an output given to `cmd` is one
// of its inputs or another of its outputs. When `toStandardOutput`, standard
// output counts as an output too, if it is a regular file (`>> s.toml`).
void CheckFilesApart(CLI::App& cmd, bool toStandardOutput);

}  // namespace sextaro::cli
