// A command's output, set up and written the same way by every subcommand:
// --format and -o on the command line, then the text, data or picture written
// whole or not at all (OutputFile) to the file or standard output. The
// outputs of one run land together: a picture is drawn into its temporary
// file first and put in place only after the text output went through.
#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "cli/Options.h"
#include "cli/OutputFile.h"
#include "render/PictureKinds.h"

namespace sextaro::cli {

struct OutputOptions {
  OutputFormat Format = OutputFormat::Text;
  std::string Path;  // empty or "-": standard output
};

// --format with the forms this command offers (the first is the default) and
// -o/--output FILE. Once the command line is read, and before any work:
// without --format the format is the one -o's extension names (.txt, .csv,
// .json, .pdf), and a --format that contradicts it is refused; PDF is never
// written to a terminal; no output is an input or another output
// (cli/FileRoles.h).
void AddOutputOptions(CLI::App& cmd, OutputOptions& output,
                      std::initializer_list<OutputFormat> allowed);
void AddOutputOptions(CLI::App& cmd, OutputFormat& format, std::string& path,
                      std::initializer_list<OutputFormat> allowed);

// --plot FILE: a picture whose kind is the name's extension (.pdf, .svg,
// .png); another name is refused while the command line is read.
CLI::Option* AddPlotOption(CLI::App& cmd, std::string& path, const std::string& help);
// A picture option of another name, checked as --plot is.
CLI::Option* AddPictureOption(CLI::App& cmd, const std::string& option, std::string& path,
                              const std::string& help);

// `write` makes the output on the stream; the file takes its name only when
// all of it went through, and then so does `picture` (if any).
void WriteOutput(const std::string& path, const std::function<void(std::ostream&)>& write);
void WriteOutput(const std::string& path, OutputFile* picture,
                 const std::function<void(std::ostream&)>& write);
// The same with any number of pictures (null ones left out).
void WriteOutput(const std::string& path, const std::vector<OutputFile*>& pictures,
                 const std::function<void(std::ostream&)>& write);

// A picture for the file `path`, of the kind its name says, written by
// `draw` (through the picture module, cli/PictureModule.h) whole into its
// temporary file, put in place by WriteOutput (or removed with the returned
// object).
std::unique_ptr<OutputFile> DrawPicture(
    const std::string& path, const std::function<void(std::ostream&, render::SurfaceKind)>& draw);

}  // namespace sextaro::cli
