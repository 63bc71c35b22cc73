/*
 * Registers a subcommand's output options, settles them against each other, and carries the output
 * to a file or standard output. AddOutputOptions hangs the checks that need several options at
 * once on the parse-complete callback, which CLI11 runs before the command's own callback. During
 * the run DrawPicture comes first and returns a closed but uncommitted file; WriteOutput then
 * writes the text, commits it, and commits the pictures after it. An exception before that leaves
 * the pictures uncommitted, and their destructors remove the temporary files.
 */
#include "cli/Output.h"

#include <unistd.h>

#include <optional>
#include <vector>

#include "cli/FileRoles.h"
#include "cli/Run.h"
#include "render/PictureKinds.h"

namespace sextaro::cli {
namespace {

std::string NotAPictureName(const std::string& name) {
  return "the picture's name must end in .pdf, .svg or .png, not \"" + name + "\"";
}

bool IsStandardOutput(const std::string& path) {
  return path.empty() || path == "-";
}

// Without --format, -o's extension says the format; with it, the two agree.
void SettleFormat(OutputFormat& format, const std::string& path, bool formatGiven,
                  const std::vector<OutputFormat>& allowed) {
  if (IsStandardOutput(path)) return;
  const std::optional<OutputFormat> named = FormatFromName(path);
  // A name with no known extension settles nothing: the format stays as given, or at the command's
  // default.
  if (!named) return;
  if (formatGiven) {
    // With --format json and -o plan.csv, `named` is Csv and the run is refused rather than one of
    // the two being preferred.
    if (*named != format)
      throw UsageError("--format", FormatName(format) + " does not match the name \"" + path +
                                       "\", a " + FormatName(*named) + " file");
    return;
  }
  // The extension counts only if the command offers that format: for one with text and json,
  // plan.json selects Json, while plan.csv falls through to the error.
  for (OutputFormat f : allowed) {
    if (f == *named) {
      format = f;
      return;
    }
  }
  std::vector<std::string> names;
  for (OutputFormat f : allowed) names.push_back(FormatName(f));
  throw UsageError("-o", "\"" + path + "\" names a " + FormatName(*named) +
                             " file; this command writes " + CLI::detail::join(names, ", "));
}

// A terminal shows text; PDF or PNG bytes would only garble it.
void RefuseBinaryToTerminal(OutputFormat format, const std::string& path) {
  const bool binary = format == OutputFormat::Pdf || format == OutputFormat::Png;
  if (binary && IsStandardOutput(path) && isatty(STDOUT_FILENO))
    throw UsageError(
        "--format", FormatName(format) + " is not written to a terminal; name a file with -o FILE");
}

}  // namespace

void AddOutputOptions(CLI::App& cmd, OutputFormat& format, std::string& path,
                      std::initializer_list<OutputFormat> allowed) {
  const CLI::Option* formatOption = AddFormatOption(cmd, format, allowed);
  AddOutputOption(cmd, path);
  // The callback runs after this function returns, so `format` and `path` must outlive the parse;
  // `allowed` is copied because an initializer_list does not own its elements.
  cmd.parse_complete_callback(
      [&cmd, &format, &path, formatOption, formats = std::vector<OutputFormat>(allowed)] {
        CheckFilesApart(cmd, IsStandardOutput(path));
        SettleFormat(format, path, formatOption->count() > 0, formats);
        RefuseBinaryToTerminal(format, path);
      });
}

void AddOutputOptions(CLI::App& cmd, OutputOptions& output,
                      std::initializer_list<OutputFormat> allowed) {
  AddOutputOptions(cmd, output.Format, output.Path, allowed);
}

CLI::Option* AddPlotOption(CLI::App& cmd, std::string& path, const std::string& help) {
  return AddPictureOption(cmd, "--plot", path, help);
}

CLI::Option* AddPictureOption(CLI::App& cmd, const std::string& option, std::string& path,
                              const std::string& help) {
  return MarkOutputFile(cmd.add_option(option, path, help)
                            ->type_name("FILE")
                            ->check(CLI::Validator(
                                [](const std::string& name) {
                                  // CLI11 takes an empty string as acceptance and any other text
                                  // as the refusal.
                                  return render::SurfaceKindFromName(name) ? std::string()
                                                                           : NotAPictureName(name);
                                },
                                "")));
}

void WriteOutput(const std::string& path, const std::function<void(std::ostream&)>& write) {
  WriteOutput(path, nullptr, write);
}

void WriteOutput(const std::string& path, OutputFile* picture,
                 const std::function<void(std::ostream&)>& write) {
  WriteOutput(path, std::vector<OutputFile*>{picture}, write);
}

void WriteOutput(const std::string& path, const std::vector<OutputFile*>& pictures,
                 const std::function<void(std::ostream&)>& write) {
  OutputFile file(path);
  try {
    write(file.Stream());
  } catch (...) {
    // If the stream itself failed, this throws an error naming the file in place of the writer's
    // exception; otherwise the original goes on.
    file.ThrowIfWriteFailed();
    throw;
  }
  file.Commit();
  for (OutputFile* picture : pictures)
    if (picture) picture->Commit();
}

std::unique_ptr<OutputFile> DrawPicture(
    const std::string& path, const std::function<void(std::ostream&, render::SurfaceKind)>& draw) {
  const std::optional<render::SurfaceKind> kind = render::SurfaceKindFromName(path);
  if (!kind) throw UsageError("--plot", NotAPictureName(path));
  auto file = std::make_unique<OutputFile>(path);
  try {
    draw(file->Stream(), *kind);
  } catch (...) {
    file->ThrowIfWriteFailed();
    throw;
  }
  // Closing here brings out late write errors before the text output is begun; the rename waits
  // for Commit.
  file->Finish();
  return file;
}

}  // namespace sextaro::cli
