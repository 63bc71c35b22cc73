// The sextaro executable: the program driver on the real terminal.
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "console/Console.h"
#include "console/EscapedText.h"
#include "console/Screen.h"
#include "driver/Program.h"
#include "terminal/CursesTerminal.h"
#include "version/Version.h"

namespace {

// Shares its value with kExitBadArgument: the help text promises status 2 for both cases, so
// changing either number means changing that text too.
constexpr int kExitNoTerminal = 2;
constexpr int kExitBadArgument = 2;

constexpr const char* kUsage = "usage: sextaro [--help | --version]";

constexpr const char* kHelp =
    "sextaro: celestial navigation by the intercept method with the HO-214 tables,\n"
    "on a full screen of 80 columns by 25 rows: table pages, sight reductions, star\n"
    "identification and the worked examples, chosen from its menu.\n"
    "\n"
    "usage: sextaro            start it, in a terminal with a UTF-8 locale\n"
    "       sextaro --help     print this help\n"
    "       sextaro --version  print the version\n"
    "\n"
    "It takes no options. Ctrl-C stops it at once. Exit status: 0 after menu 9,\n"
    "1 after an arithmetic stop, 2 without a terminal or with another argument,\n"
    "130 after Ctrl-C. 'man sextaro' has the whole of it; sextaro-cli does the same\n"
    "work from the command line, for scripts and for print.\n";

// --help and --version print and end the run; any other argument is refused.
// Without arguments the program starts.
std::optional<int> AnswerArguments(int argc, char** argv) {
  // Also covers an argc of 0, so argv[1] is read only when it exists.
  if (argc < 2) return std::nullopt;
  const std::string_view argument = argv[1];
  if (argc == 2 && argument == "--help") {
    std::fputs(kHelp, stdout);
    return 0;
  }
  if (argc == 2 && argument == "--version") {
    std::printf("sextaro %s\n", std::string(sextaro::kVersion).c_str());
    return 0;
  }
  // Names the argument that is really in the way. A known option gets here only when more follows
  // it, so argv[2] exists: "--help x" reports x, while "x --help" reports x as the first argument.
  const std::string_view refused =
      argument == "--help" || argument == "--version" ? argv[2] : argument;
  std::fprintf(stderr, "sextaro: unknown argument \"%s\"; %s\n",
               sextaro::EscapedText(refused).c_str(), kUsage);
  return kExitBadArgument;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace sextaro;
  // Tests whether there is a status, not its value: the 0 of --help also ends the run here.
  if (const std::optional<int> status = AnswerArguments(argc, argv)) return *status;
  if (!StdioAreTerminals()) {
    std::fputs("sextaro: standard input and output must be a terminal\n", stderr);
    return kExitNoTerminal;
  }
  // Declared outside both try blocks, so that the handlers of the second can end the terminal with
  // reset() before they print to stderr. Screen and console live inside that block and are already
  // gone by then.
  std::optional<CursesTerminal> terminal;
  try {
    terminal.emplace();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "sextaro: %s\n", e.what());
    return kExitNoTerminal;
  }
  try {
    Screen screen;
    Console con(screen, *terminal);
    return RunProgram(con);
  } catch (const TerminalGone&) {
    // Leaves without a message, unlike the handlers below. Handlers are tried in order, so this
    // one must stay ahead of the one for std::exception.
    return kExitFatal;
  } catch (const std::exception& e) {
    terminal.reset();
    std::fprintf(stderr, "sextaro: %s\n", e.what());
    return kExitFatal;
  } catch (...) {
    terminal.reset();
    std::fputs("sextaro: stopped by an unexpected error\n", stderr);
    return kExitFatal;
  }
}
