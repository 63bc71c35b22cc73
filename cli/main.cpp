// sextaro-cli: the HO-214 pages, sight reductions and star identification of
// sextaro for scripts and for print.
#include <CLI/CLI.hpp>
#include <string>

#include "cli/Commands.h"
#include "cli/Run.h"
#include "version/Version.h"

int main(int argc, char** argv) {
  CLI::App app{"HO-214 table pages, sight reductions and star identification."};
  sextaro::cli::SetUpProgram(app, std::string(sextaro::kVersion));
  sextaro::cli::AddTableCommand(app);
  sextaro::cli::AddReduceCommand(app);
  sextaro::cli::AddIdentifyCommand(app);
  sextaro::cli::AddAlmanacCommand(app);
  sextaro::cli::AddExamplesCommand(app);
  sextaro::cli::AddFixCommand(app);
  sextaro::cli::AddPlanCommand(app);
  return sextaro::cli::RunCommandLine(app, argc, argv);
}
