#include "cli/Options.h"

#include <functional>
#include <vector>

namespace sextaro::cli {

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
  }
  return "text";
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

CLI::Option* AddFormatOption(CLI::App& cmd, OutputFormat& format,
                             std::initializer_list<OutputFormat> allowed) {
  std::vector<OutputFormat> choices(allowed);
  std::string names;
  for (OutputFormat f : choices) names += (names.empty() ? "" : "|") + FormatName(f);
  format = choices.front();
  return cmd
      .add_option_function<std::string>(
          "--format",
          [&format, choices, names](const std::string& text) {
            for (OutputFormat f : choices) {
              if (FormatName(f) == text) {
                format = f;
                return;
              }
            }
            throw CLI::ValidationError("--format",
                                       "must be one of " + names + ", not \"" + text + "\"");
          },
          "Output format: " + names + " (default " + FormatName(choices.front()) + ")")
      ->type_name("FORMAT");
}

CLI::Option* AddOutputOption(CLI::App& cmd, std::string& path) {
  return cmd
      .add_option("-o,--output", path,
                  "Write to FILE, whole or not at all (default: standard output)")
      ->type_name("FILE");
}

}  // namespace sextaro::cli
