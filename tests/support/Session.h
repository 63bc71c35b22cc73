// A whole program state for a test: the screen model, a scripted terminal,
// the console over both and a worksheet with its start values.
#pragma once

#include <string>
#include <vector>

#include "console/Console.h"
#include "console/Screen.h"
#include "driver/Worksheet.h"
#include "tests/support/ScriptedTerminal.h"

namespace sextaro::testing {

struct Session {
  Screen screen;
  ScriptedTerminal terminal;
  Console con{screen, terminal};
  Worksheet ws = StartWorksheet();

  // The row's text with trailing blanks removed; code page 437 bytes as they
  // stand (DegreeSign, DeltaSign).
  std::string Row(int row) const;
  // Every row joined by "\n", trailing blanks and trailing empty rows removed.
  std::string Text() const;
};

// Replaces the degree and delta bytes by "°" and "~" (for readable
// expectations: "LAT 31°00'").
std::string Readable(const std::string& cp437);

// Rows 1 to 25, trailing blanks removed, degree and delta signs as "°" and "~".
using ScreenRows = std::vector<std::string>;

ScreenRows ReadableRows(const Screen& screen);

}  // namespace sextaro::testing
