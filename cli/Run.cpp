#include "cli/Run.h"

#include <iostream>

namespace sextaro::cli {
namespace {

int Refuse(const std::string& message, int status) {
  std::cerr << "sextaro-cli: " << message << '\n';
  return status;
}

}  // namespace

void SetUpProgram(CLI::App& app, const std::string& version) {
  app.name("sextaro-cli");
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
  } catch (const std::exception& e) {
    return Refuse(e.what(), 1);
  }
}

}  // namespace sextaro::cli
