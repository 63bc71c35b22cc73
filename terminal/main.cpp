// The sextaro executable: the program driver on the real terminal.
#include <cstdio>
#include <exception>
#include <optional>

#include "console/Console.h"
#include "console/Screen.h"
#include "driver/Program.h"
#include "terminal/CursesTerminal.h"

namespace {

constexpr int kExitNoTerminal = 2;

}  // namespace

int main() {
  using namespace sextaro;
  if (!StdioAreTerminals()) {
    std::fputs("sextaro: standard input and output must be a terminal\n", stderr);
    return kExitNoTerminal;
  }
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
