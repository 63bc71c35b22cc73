// sextaro-cli: the HO-214 pages, sight reductions and star identification of
// sextaro for scripts and for print.
#include <CLI/CLI.hpp>

#include "cli/Commands.h"
#include "cli/Run.h"

int main(int argc, char** argv) {
  CLI::App app{"HO-214 table pages, sight reductions and star identification."};
  sextaro::cli::SetUpProgram(app, SEXTARO_VERSION);
  sextaro::cli::AddExamplesCommand(app);
  sextaro::cli::AddPlanCommand(app);
  return sextaro::cli::RunCommandLine(app, argc, argv);
}
