// sextaro-cli: the companion of sextaro for scripts and for print: HO-214
// pages, sight reductions and star identification, the almanac, the fix from
// a sight log, the plan for the twilight, lunar distances, the check of a
// hand-worked sight and of the GPS.
#include <CLI/CLI.hpp>
#include <string>

#include "cli/Commands.h"
#include "cli/Run.h"
#include "version/Version.h"

int main(int argc, char** argv) try {
  CLI::App app{
      "HO-214 pages, sight reductions and star identification; the almanac, a fix from a "
      "sight log, the plan for the twilight, the time from a lunar distance, a hand-worked "
      "sight checked line by line and the GPS checked against the sky."};
  sextaro::cli::SetUpProgram(app, std::string(sextaro::kVersion));
  sextaro::cli::AddTableCommand(app);
  sextaro::cli::AddReduceCommand(app);
  sextaro::cli::AddIdentifyCommand(app);
  sextaro::cli::AddAlmanacCommand(app);
  sextaro::cli::AddExamplesCommand(app);
  sextaro::cli::AddFixCommand(app);
  sextaro::cli::AddPlanCommand(app);
  sextaro::cli::AddLunarCommand(app);
  sextaro::cli::AddCheckCommand(app);
  sextaro::cli::AddGpsCheckCommand(app);
  sextaro::cli::AddHelpCommand(app);
  return sextaro::cli::RunCommandLine(app, argc, argv);
} catch (...) {
  return sextaro::cli::ReportCurrentException();
}
