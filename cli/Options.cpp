#include "cli/Options.h"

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

CLI::Option* AddAngleOption(CLI::App& cmd, const std::string& name, long double& degrees,
                            AngleKind kind, const std::string& help) {
  return cmd
      .add_option_function<std::string>(
          name,
          [&degrees, kind, name](const std::string& text) {
            try {
              degrees = ParseAngle(text, kind);
            } catch (const AngleTextError& e) {
              throw CLI::ValidationError(name, e.what());
            }
          },
          help)
      ->type_name("ANGLE");
}

CLI::Option* AddPositionOption(CLI::App& cmd, const std::string& name, Position& position,
                               const std::string& help) {
  return cmd
      .add_option_function<std::string>(
          name,
          [&position, name](const std::string& text) {
            try {
              position = ParsePosition(text);
            } catch (const AngleTextError& e) {
              throw CLI::ValidationError(name, e.what());
            }
          },
          help)
      ->type_name("POSITION");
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
