// What is wrong with a command line that CLI11 would not take, said in plain
// words and in the same form for every command.
#pragma once

#include <CLI/CLI.hpp>
#include <string>

namespace sextaro::cli {

// After `app.parse` threw `error`: an unknown command or option (with the
// nearest names), an argument no command takes, an option given more than
// once, or a needed option or command that is missing; any other fault in
// CLI11's own words.
std::string CommandLineProblem(const CLI::App& app, const CLI::ParseError& error);

// "unknown command "tabel" (did you mean "table"?)".
std::string UnknownCommand(const CLI::App& app, const std::string& word);

}  // namespace sextaro::cli
