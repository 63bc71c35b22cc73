#include "cli/Run.h"

#include <iostream>
#include <memory>
#include <sstream>

#include "cli/WrapWords.h"

namespace sextaro::cli {
namespace {

constexpr std::size_t kHelpWidth = 80;

// CLI11's help with every description broken between words so that the help
// fits kHelpWidth columns (beside the column of names, for an option's or a
// subcommand's).
class HelpFormatter : public CLI::Formatter {
 public:
  std::string make_description(const CLI::App* app) const override {
    std::string text;
    for (const std::string& line : WrapWords(app->get_description(), kHelpWidth))
      text += line + "\n";
    return text;
  }
  std::string make_option_desc(const CLI::Option* option) const override {
    return Wrapped(CLI::Formatter::make_option_desc(option));
  }
  std::string make_subcommand(const CLI::App* sub) const override {
    std::stringstream out;
    CLI::detail::format_help(out, sub->get_display_name(true), Wrapped(sub->get_description()),
                             column_width_);
    return out.str();
  }

 private:
  std::string Wrapped(const std::string& description) const {
    std::string text;
    for (const std::string& line : WrapWords(description, kHelpWidth - column_width_))
      text += (text.empty() ? "" : "\n") + line;
    return text;
  }
};

int Refuse(const std::string& message, int status) {
  std::cerr << "sextaro-cli: " << message << '\n';
  return status;
}

}  // namespace

void SetUpProgram(CLI::App& app, const std::string& version) {
  app.name("sextaro-cli");
  app.formatter(std::make_shared<HelpFormatter>());
  app.set_version_flag("--version", "sextaro-cli " + version);
  app.require_subcommand(1);
  app.footer("Run 'sextaro-cli COMMAND --help' for a command's options and examples.");
}

int RunCommandLine(CLI::App& app, int argc, char** argv) {
  try {
    app.parse(argc, argv);
    return 0;
  } catch (const CLI::Success& e) {
    return app.exit(e);  // --help, --version
  } catch (const CLI::ParseError& e) {
    return Refuse(e.what(), 2);
  } catch (const UsageError& e) {
    return Refuse(e.what(), 2);
  } catch (const OutputError& e) {
    return Refuse(e.what(), 2);
  } catch (const std::exception& e) {
    return Refuse(e.what(), 1);
  }
}

}  // namespace sextaro::cli
