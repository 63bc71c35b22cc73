// The subcommands of sextaro-cli. Each lives in its own file and adds itself,
// its options and its --help to the program; main.cpp calls each once.
#pragma once

#include <CLI/CLI.hpp>

namespace sextaro::cli {

void AddAlmanacCommand(CLI::App& app);
void AddTableCommand(CLI::App& app);
void AddReduceCommand(CLI::App& app);
void AddIdentifyCommand(CLI::App& app);
void AddExamplesCommand(CLI::App& app);
void AddFixCommand(CLI::App& app);
void AddPlanCommand(CLI::App& app);
void AddLunarCommand(CLI::App& app);
void AddCheckCommand(CLI::App& app);
void AddGpsCheckCommand(CLI::App& app);

}  // namespace sextaro::cli
