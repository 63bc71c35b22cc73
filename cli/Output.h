// A command's output, set up and written the same way by every subcommand:
// --format and -o on the command line, then the text, data or picture written
// whole or not at all (OutputFile) to the file or standard output.
#pragma once

#include <cairo.h>

#include <CLI/CLI.hpp>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>

#include "cli/Options.h"

namespace sextaro::cli {

struct OutputOptions {
  OutputFormat Format = OutputFormat::Text;
  std::string Path;  // empty or "-": standard output
};

// --format with the forms this command offers (the first is the default) and
// -o/--output FILE.
void AddOutputOptions(CLI::App& cmd, OutputOptions& output,
                      std::initializer_list<OutputFormat> allowed);

// --plot FILE: a picture whose kind is the name's extension (.pdf, .svg,
// .png); another name is refused while the command line is read.
CLI::Option* AddPlotOption(CLI::App& cmd, std::string& path, const std::string& help);

// `write` makes the output on the stream; the file takes its name only when
// all of it went through.
void WriteOutput(const std::string& path, const std::function<void(std::ostream&)>& write);

// A picture of `widthPt` by `heightPt` points drawn by `draw` into the file
// `path`, of the kind its name says.
void WritePicture(const std::string& path, double widthPt, double heightPt,
                  const std::function<void(cairo_t*)>& draw);

}  // namespace sextaro::cli
