// A whole program state for a test: the screen model, a scripted terminal,
// the console over both and a worksheet with its start values.
#pragma once

#include <string>

#include "console/Console.h"
#include "console/Screen.h"
#include "tests/support/ScreenText.h"
#include "tests/support/ScriptedTerminal.h"
#include "worksheet/Worksheet.h"

namespace sextaro::testing {

struct Session {
  Screen screen;
  ScriptedTerminal terminal;
  Console con{screen, terminal};
  Worksheet ws = StartWorksheet();

  // TrimmedRow of the session's screen.
  std::string Row(int row) const { return TrimmedRow(screen, row); }
  // Every row joined by "\n", trailing blanks and trailing empty rows removed.
  std::string Text() const;
};

}  // namespace sextaro::testing
