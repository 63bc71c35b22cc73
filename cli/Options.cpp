/*
 * Builds the kinds of option the commands share on top of CLI11: angles, positions, words,
 * numbers, output format, paper and output file. An option either stores into a variable held by
 * reference or hands its value to a function, so whatever it refers to must live until parsing
 * ends. Text is checked while CLI11 parses, and a refusal becomes CLI11's own error for that
 * option.
 */
#include "cli/Options.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include "cli/FileRoles.h"
#include "cli/WrapWords.h"
#include "render/PictureKinds.h"

namespace sextaro::cli {

using angles::AngleKind;
using angles::AngleParts;
using angles::AngleTextError;
using angles::ParseAngle;
using angles::ParseAngleParts;
using angles::ParsePosition;
using angles::Position;

// These names are also the words accepted by --format and, except for text, the file extensions
// FormatFromName recognises, so changing one changes all of these.
std::string FormatName(OutputFormat format) {
  switch (format) {
    case OutputFormat::Text:
      return "text";
    case OutputFormat::Csv:
      return "csv";
    case OutputFormat::Json:
      return "json";
    case OutputFormat::Pdf:
      return "pdf";
    case OutputFormat::Svg:
      return "svg";
    case OutputFormat::Png:
      return "png";
    case OutputFormat::Toml:
      return "toml";
    case OutputFormat::Gpx:
      return "gpx";
    case OutputFormat::GeoJson:
      return "geojson";
    case OutputFormat::Kml:
      return "kml";
  }
  return "text";
}

// Finds the format from a file name's extension, in capitals or small letters: "plots/day.PDF"
// gives Pdf. No extension or an unknown one gives nothing, and the caller must decide.
std::optional<OutputFormat> FormatFromName(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  // A slash after the last dot means the dot belongs to a directory, as in "out.d/plot", which has
  // no extension.
  if (dot == std::string_view::npos || name.find('/', dot) != std::string_view::npos) return {};
  std::string extension(name.substr(dot + 1));
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Text is the one format whose extension differs from its name, so it is matched here and left
  // out of the list below.
  if (extension == "txt") return OutputFormat::Text;
  for (OutputFormat format : {OutputFormat::Csv, OutputFormat::Json, OutputFormat::Pdf,
                              OutputFormat::Svg, OutputFormat::Png, OutputFormat::Toml,
                              OutputFormat::Gpx, OutputFormat::GeoJson, OutputFormat::Kml})
    if (extension == FormatName(format)) return format;
  return {};
}

// Adds a subcommand whose help ends with the notes wrapped at 80 columns, a blank line and the
// examples. Only an example's first line is indented here; an example of several lines must bring
// the indentation of the others itself. The command returned belongs to `app`.
CLI::App* AddCommand(CLI::App& app, const std::string& name, const std::string& summary,
                     const std::vector<std::string>& examples, const std::string& notes) {
  std::string footer;
  for (const std::string& line : WrapWords(notes, 80)) footer += line + "\n";
  footer += notes.empty() ? "Examples:" : "\nExamples:";
  for (const std::string& example : examples) footer += "\n  " + example;
  CLI::App* cmd = app.add_subcommand(name, summary);
  cmd->footer(footer);
  return cmd;
}

namespace {

// An option whose text `read` turns into its value; a text it refuses is a
// usage error naming the option.
CLI::Option* AddReadOption(CLI::App& cmd, const std::string& name,
                           std::function<void(const std::string&)> read, const std::string& help,
                           const std::string& type) {
  return cmd
      .add_option_function<std::string>(
          name,
          [read = std::move(read), name](const std::string& text) {
            // Only AngleTextError is turned into a CLI11 error; anything else `read` throws passes
            // through unchanged.
            try {
              read(text);
            } catch (const AngleTextError& e) {
              throw CLI::ValidationError(name, e.what());
            }
          },
          help)
      ->type_name(type);
}

}  // namespace

// Keeps the parts of the angle as ParseAngleParts returns them; the overload below stores only the
// degrees. Both leave the variable as it was when the option is absent or its text is refused.
CLI::Option* AddAngleOption(CLI::App& cmd, const std::string& name, AngleParts& angle,
                            AngleKind kind, const std::string& help) {
  return AddReadOption(
      cmd, name, [&angle, kind](const std::string& text) { angle = ParseAngleParts(text, kind); },
      help, "ANGLE");
}

CLI::Option* AddAngleOption(CLI::App& cmd, const std::string& name, long double& degrees,
                            AngleKind kind, const std::string& help) {
  return AddReadOption(
      cmd, name, [&degrees, kind](const std::string& text) { degrees = ParseAngle(text, kind); },
      help, "ANGLE");
}

CLI::Option* AddPositionOption(CLI::App& cmd, const std::string& name, Position& position,
                               const std::string& help) {
  return AddReadOption(
      cmd, name, [&position](const std::string& text) { position = ParsePosition(text); }, help,
      "POSITION");
}

std::string NotAChoice(const std::vector<std::string>& choices, const std::string& text) {
  return "must be one of " + CLI::detail::join(choices, "|") + ", not \"" + text + "\"";
}

// An option that takes one of `words` and hands `take` the word's place in the list. The transform
// replaces the text by that place before CLI11 converts it to a number: with the words near and
// far, "far" becomes "1" and `take` gets 1. The order of `words` is therefore part of the contract
// with the caller.
CLI::Option* AddWordPlaceOption(CLI::App& cmd, const std::string& name,
                                const std::vector<std::string>& words,
                                std::function<void(std::size_t)> take, const std::string& help) {
  std::vector<std::pair<std::string, std::string>> places;
  for (std::size_t place = 0; place < words.size(); ++place)
    places.emplace_back(words[place], std::to_string(place));
  // The transformer alone would also take a value it gives ("0" for the
  // first word), so a text that is not one of the words is refused first.
  const CLI::CheckedTransformer toPlace(places);
  // Kept in a variable because the transform needs the option itself to ask for its count.
  CLI::Option* option =
      cmd.add_option_function<std::size_t>(
             name, [take = std::move(take)](std::size_t place) { take(place); }, help)
          ->type_name(CLI::detail::join(words, "|"));
  return option->transform(CLI::Validator(
      [words, toPlace, option](std::string& text) {
        // An option given twice is refused as that, whatever its words, once
        // CLI11 has counted them (after this check).
        if (option->count() > 1) return std::string();
        // Compared exactly, so capitals matter here.
        if (std::find(words.begin(), words.end(), text) == words.end())
          return NotAChoice(words, text);
        return toPlace(text);
      },
      ""));
}

// The first format allowed is the default, so the list must not be empty and its order matters.
// The default is stored at registration, overwriting whatever `format` held.
CLI::Option* AddFormatOption(CLI::App& cmd, OutputFormat& format,
                             std::initializer_list<OutputFormat> allowed) {
  std::vector<std::pair<std::string, OutputFormat>> words;
  for (OutputFormat f : allowed) words.emplace_back(FormatName(f), f);
  format = *allowed.begin();
  return AddWordOption(cmd, "--format", format, OptionWords<OutputFormat>(words),
                       "Output format (default " + words.front().first + ")");
}

CLI::Option* AddPaperOption(CLI::App& cmd, render::Paper& paper) {
  const OptionWords<render::Paper> papers = {{std::string(render::kA4.Name), render::kA4},
                                             {std::string(render::kLetter.Name), render::kLetter}};
  paper = render::kA4;
  return AddWordOption(cmd, "--paper", paper, papers, "Paper for PDF (default a4)");
}

// Reads a plain decimal number, with blanks around it and one sign allowed: " +1.5 " gives 1.5.
// Blank text, a lone sign, "1e3", "1.2.3" and "--5" give nothing.
std::optional<double> ReadDecimal(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
  bool negative = false;
  // The sign is taken off by hand because from_chars does not accept a plus. A second sign then
  // fails the test for digits below.
  if (text.front() == '-' || text.front() == '+') {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Only digits and one point: from_chars alone would also take "inf",
  // "nan" and exponents.
  if (text.find_first_not_of("0123456789.") != std::string_view::npos ||
      text.find_first_of("0123456789") == std::string_view::npos ||
      text.find('.') != text.rfind('.')) {
    return std::nullopt;
  }
  double value = 0;
  auto [end, ec] =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  // A number too large for a double is reported through ec, so it is refused rather than clamped.
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return negative ? -value : value;
}

// A check for a number within limits, both included. With `whole` any point is refused, so "3.0"
// fails as well as "3.5". The limits are shown with %g, which keeps six significant digits: 1100
// prints as it is, but 1234567 would appear as 1.23457e+06.
CLI::Validator Between(double low, double high, bool whole) {
  char range[64];
  std::snprintf(range, sizeof range, "a %snumber from %g to %g", whole ? "whole " : "", low, high);
  return CLI::Validator(
      [low, high, whole, wanted = std::string(range)](const std::string& text) {
        const std::optional<double> value = ReadDecimal(text);
        const bool number = value && (!whole || text.find('.') == std::string::npos);
        return number && *value >= low && *value <= high
                   ? std::string()
                   : "must be " + wanted + ", not \"" + text + "\"";
      },
      "");
}

// Registers the option as text, so that ReadDecimal and not CLI11 decides what counts as a number.
// `take` dereferences the result without a test: that holds only because Between has already read
// the same text with ReadDecimal and CLI11 runs checks before the option's function. The check
// must stay attached.
CLI::Option* AddNumberOption(CLI::App& cmd, const std::string& name,
                             std::function<void(double)> take, double low, double high,
                             const std::string& help, const std::string& type, bool whole) {
  return cmd
      .add_option_function<std::string>(
          name, [take = std::move(take)](const std::string& text) { take(*ReadDecimal(text)); },
          help)
      ->type_name(type)
      ->check(Between(low, high, whole));
}

CLI::Option* AddOutputOption(CLI::App& cmd, std::string& path) {
  return MarkOutputFile(
      cmd.add_option("-o,--output", path, "The output file, written whole or not at all")
          ->type_name("FILE"));
}

}  // namespace sextaro::cli
