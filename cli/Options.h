// Options shared by the subcommands, with the same names everywhere (--lat,
// --lon, --dec, --format, -o). Each checks its text while the command line is
// read, so a bad value stops the run before any work or any output.
#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "angles/AngleReader.h"

namespace sextaro::render {
struct Paper;
}

namespace sextaro::cli {

enum class OutputFormat { Text, Csv, Json, Pdf, Svg, Png, Toml, Gpx, GeoJson, Kml };

// "text", "csv", ...
std::string FormatName(OutputFormat format);

// The format a file's name says by its extension, in any case: .txt, .csv,
// .json, .pdf, .svg, .png, .gpx, .geojson, .kml; none for another name.
std::optional<OutputFormat> FormatFromName(std::string_view name);

// A subcommand whose --help ends with `notes` (if any, broken between words
// to 80 columns) and its examples, one command line each, in the same layout
// for every command.
CLI::App* AddCommand(CLI::App& app, const std::string& name, const std::string& summary,
                     const std::vector<std::string>& examples, const std::string& notes = "");

// An angle option: the text is read by ParseAngle into degrees (south and west
// negative); a bad text is a usage error naming the option.
CLI::Option* AddAngleOption(CLI::App& cmd, const std::string& name, long double& degrees,
                            angles::AngleKind kind, const std::string& help);

// The same, keeping the angle as written (for the entries of a worksheet).
CLI::Option* AddAngleOption(CLI::App& cmd, const std::string& name, angles::AngleParts& angle,
                            angles::AngleKind kind, const std::string& help);

// A position option ("41 10N 070 15W"), read by ParsePosition.
CLI::Option* AddPositionOption(CLI::App& cmd, const std::string& name, angles::Position& position,
                               const std::string& help);

// The words an option takes, each with the value it stands for, in the
// order --help lists them ("d|dt|dtl").
template <typename Value>
class OptionWords {
 public:
  explicit OptionWords(std::vector<std::pair<std::string, Value>> words)
      : words_(std::move(words)) {}
  OptionWords(std::initializer_list<std::pair<std::string, Value>> words) : words_(words) {}

  // The value `text` stands for; none for a text that is not one of the
  // words (they are matched exactly, in their case).
  std::optional<Value> Find(std::string_view text) const {
    for (const auto& [word, value] : words_) {
      if (word == text) return value;
    }
    return std::nullopt;
  }

  std::vector<std::string> Words() const {
    std::vector<std::string> words;
    for (const auto& word : words_) words.push_back(word.first);
    return words;
  }

  // The value of the word at `place` in the list.
  const Value& At(std::size_t place) const { return words_.at(place).second; }

 private:
  std::vector<std::pair<std::string, Value>> words_;
};

// The option of AddWordOption without its values: `take` is handed the
// place in `words` of the word given.
CLI::Option* AddWordPlaceOption(CLI::App& cmd, const std::string& name,
                                const std::vector<std::string>& words,
                                std::function<void(std::size_t)> take, const std::string& help);

// An option that takes one of `words` and sets `target` (a Value, or an
// optional one) to the value the word stands for; `target` keeps its default
// when the option is not given. Any other text is refused as NotAChoice says.
template <typename Value, typename Target>
CLI::Option* AddWordOption(CLI::App& cmd, const std::string& name, Target& target,
                           const OptionWords<Value>& words, const std::string& help) {
  return AddWordPlaceOption(
      cmd, name, words.Words(), [&target, words](std::size_t place) { target = words.At(place); },
      help);
}

// "must be one of a|b|c, not "x"": the refusal of a word that is not a choice.
std::string NotAChoice(const std::vector<std::string>& choices, const std::string& text);

// --format with the values this command offers; the first is the default.
CLI::Option* AddFormatOption(CLI::App& cmd, OutputFormat& format,
                             std::initializer_list<OutputFormat> allowed);

// --paper a4|letter, for a PDF; `paper` keeps its default (A4) when the
// option is not given.
CLI::Option* AddPaperOption(CLI::App& cmd, render::Paper& paper);

// A decimal number as a user types one: blanks either side, a sign, digits
// with at most one point ("6.5", "-0.3", ".5"). No exponent, hexadecimal,
// nan or inf; nothing without a digit. Empty when the text is not one.
std::optional<double> ReadDecimal(std::string_view text);

// Checks that a text is a decimal number (a whole one if `whole`) from `low`
// to `high`; the refusal reads "must be a number from 0 to 60, not "70"".
CLI::Validator Between(double low, double high, bool whole = false);

// An option (or a positional argument, a name without dashes) whose text is
// checked by Between and whose value is handed to `take`.
CLI::Option* AddNumberOption(CLI::App& cmd, const std::string& name,
                             std::function<void(double)> take, double low, double high,
                             const std::string& help, const std::string& type, bool whole = false);

// -o/--output FILE; empty (the default) or "-" is standard output. Marked as
// an output file (cli/FileRoles.h).
CLI::Option* AddOutputOption(CLI::App& cmd, std::string& path);

}  // namespace sextaro::cli
