#include "driver/Program.h"

#include <string>
#include <string_view>

#include "arithmetic/Stops.h"
#include "console/Console.h"
#include "version/Version.h"
#include "worksheet/Worksheet.h"

namespace sextaro {

namespace {

// How long the exit step waits before it empties the key buffer, so that a key
// already on its way does not end the run unseen.
constexpr double kExitPauseSeconds = 0.5;

void PrintBanner(Screen& screen) {
  screen.PrintLine();
  screen.PrintLine(" SEXTARO v" + std::string(kVersion));
  screen.PrintLine(" 30 December 2026");
  screen.PrintLine(" SEXTARO contributors");
  screen.PrintLine();
}

// Empties the key buffer straight from the terminal: a break request that
// arrives now must not start a second stop.
void DrainKeys(Terminal& terminal) {
  while (terminal.ReadKey(0)) {
  }
}

// "Hit any key to return to system", a short pause, one key (not shown). A
// further break request or a lost terminal ends the wait.
void ExitStep(Console& con) {
  Screen& screen = con.ScreenModel;
  Terminal& terminal = con.TerminalDevice();
  screen.EndLine();
  screen.PrintText("Hit any key to return to system");
  try {
    terminal.Present(screen);
    terminal.Sleep(kExitPauseSeconds);
    DrainKeys(terminal);
    while (!terminal.TakeBreakRequest() && !terminal.ReadKey(kWaitForever)) {
    }
    screen.EndLine();
    terminal.Present(screen);
  } catch (const TerminalGone&) {
  }
}

// Runs the banner and the menu loop; a stop unwinds out of it.
void StartUp(Console& con, Worksheet& ws) {
  con.ScreenModel.SetWholeScreen();
  con.ScreenModel.ClearWindow();
  PrintBanner(con.ScreenModel);
  MainMenu(con, ws);
}

}  // namespace

int RunProgram(Console& con) {
  Worksheet ws = StartWorksheet();
  return RunProgram(con, ws);
}

int RunProgram(Console& con, Worksheet& ws) {
  Screen& screen = con.ScreenModel;
  try {
    StartUp(con, ws);
    con.TerminalDevice().Present(screen);
    return kExitNormal;
  } catch (const BreakStop&) {
    DrainKeys(con.TerminalDevice());
    // At the cursor as it stands, without the fit rule's line end.
    for (char c : std::string_view("*Break*")) screen.WriteChar(c);
    ExitStep(con);
    return kExitBreak;
  } catch (const FatalError& error) {
    screen.EndLine();
    // No location text follows the message.
    screen.PrintText(error.Message);
    screen.EndLine();
    ExitStep(con);
    return kExitFatal;
  }
}

}  // namespace sextaro
