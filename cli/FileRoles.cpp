/*
 * Stops a command whose output would land on one of its inputs or on another output. Options are
 * marked as input or output when they are set up; CheckFilesApart later collects the marked ones
 * that were given, finds out with FileOf which file each means, and compares them with Same. It
 * reads parsed results, so it has to run after the parse.
 */
#include "cli/FileRoles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "cli/Run.h"

namespace sextaro::cli {
namespace {

namespace fs = std::filesystem;

// The marks are validators that let every value through; only their names
// are looked at.
const std::string kInputMark = "input file";
const std::string kOutputMark = "output file";

CLI::Option* Mark(CLI::Option* option, const std::string& mark) {
  return option->check(CLI::Validator([](std::string&) { return std::string(); }, "", mark));
}

// CLI11 throws when an option has no validator of that name, so here the exception is simply the
// answer no.
bool HasMark(CLI::Option& option, const std::string& mark) {
  try {
    option.get_validator(mark);
    return true;
  } catch (const CLI::OptionNotFound&) {
    return false;
  }
}

struct NamedFile {
  std::string Where;  // "-o", "LOG", "standard output"
  std::string Path;   // as given; "-" for a standard stream
  std::optional<std::pair<dev_t, ino_t>> Identity;
  fs::path Spelt;  // the path made whole, for a file not there yet
};

NamedFile FileOf(std::string where, std::string path, int standardFd) {
  NamedFile file{std::move(where), std::move(path), std::nullopt, {}};
  struct stat st;
  const bool found =
      file.Path == "-" ? fstat(standardFd, &st) == 0 : stat(file.Path.c_str(), &st) == 0;
  // A standard stream gets an identity only when redirected to a regular file; a terminal or a
  // pipe has none and matches nothing.
  if (found && (file.Path != "-" || S_ISREG(st.st_mode)))
    file.Identity = std::make_pair(st.st_dev, st.st_ino);
  if (!found && file.Path != "-") {
    // The existing part of the path is resolved and the rest tidied, so "./new.pdf" and "new.pdf"
    // come out alike. On an error the path stays empty.
    std::error_code error;
    file.Spelt = fs::weakly_canonical(fs::absolute(file.Path, error), error);
  }
  return file;
}

bool Same(const NamedFile& a, const NamedFile& b) {
  // If only one of the two has an identity they differ, as nullopt never equals a pair. Paths are
  // compared only when neither has one, and an empty path matches nothing.
  if (a.Identity || b.Identity) return a.Identity == b.Identity;
  return !a.Spelt.empty() && a.Spelt == b.Spelt;
}

// "-o" rather than "--output": the name the option is known by.
std::string ShortName(const CLI::Option& option) {
  if (!option.get_snames().empty()) return "-" + option.get_snames().front();
  return option.get_name();
}

std::string Described(const NamedFile& file) {
  if (file.Where == "standard output") return file.Where;
  if (file.Path == "-") return file.Where + " - (standard input)";
  return file.Where + " " + file.Path;
}

}  // namespace

CLI::Option* MarkInputFile(CLI::Option* option) {
  return Mark(option, kInputMark);
}

CLI::Option* MarkOutputFile(CLI::Option* option) {
  return Mark(option, kOutputMark);
}

void CheckFilesApart(CLI::App& cmd, bool toStandardOutput) {
  std::vector<NamedFile> inputs;
  std::vector<NamedFile> outputs;
  for (CLI::Option* option : cmd.get_options()) {
    if (option->count() == 0) continue;
    const std::string& path = option->results().back();
    if (HasMark(*option, kInputMark))
      inputs.push_back(FileOf(ShortName(*option), path, STDIN_FILENO));
    // An output given as "-" is left out here; the caller accounts for it through
    // toStandardOutput.
    if (HasMark(*option, kOutputMark) && path != "-")
      outputs.push_back(FileOf(ShortName(*option), path, STDOUT_FILENO));
  }
  if (toStandardOutput) {
    NamedFile out = FileOf("standard output", "-", STDOUT_FILENO);
    if (out.Identity) outputs.push_back(out);
  }
  for (std::size_t k = 0; k < outputs.size(); ++k) {
    const NamedFile& out = outputs[k];
    const std::string name = out.Where == "standard output" ? "it" : out.Path;
    for (const NamedFile& in : inputs)
      if (in.Identity && Same(out, in))
        throw UsageError(out.Where, name + " is the same file as " + Described(in) +
                                        "; an input is never written over");
    // Looking only at earlier outputs compares each pair once and never an output with itself.
    for (std::size_t j = 0; j < k; ++j)
      if (Same(out, outputs[j]))
        throw UsageError(out.Where, name + " is the same file as " + Described(outputs[j]));
  }
}

}  // namespace sextaro::cli
