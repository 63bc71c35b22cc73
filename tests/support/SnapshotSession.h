// A test session whose terminal keeps the screen as it stood each time the
// program took Enter or "Y"/"y", so that a menu or a result screen can be read
// after the workflow has cleared it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "console/Console.h"
#include "console/Screen.h"
#include "tests/support/ScriptedTerminal.h"
#include "tests/support/Session.h"
#include "worksheet/Worksheet.h"

namespace sextaro::testing {

class SnapshotTerminal : public ScriptedTerminal {
 public:
  explicit SnapshotTerminal(const Screen& screen) : screen_(screen) {}

  std::optional<Key> ReadKey(double timeoutSeconds) override;

  // One screen for each Enter or "Y" taken, in order.
  std::vector<Screen> snapshots;

 private:
  const Screen& screen_;
};

struct SnapshotSession {
  Screen screen;
  SnapshotTerminal terminal{screen};
  Console con{screen, terminal};
  Worksheet ws = StartWorksheet();

  // The rows of the screen when the program took its nth Enter or "Y",
  // counted from 0.
  ScreenRows At(std::size_t n) const { return ReadableRows(terminal.snapshots.at(n)); }
  // The rows when it took its last one; blank rows when it took none.
  ScreenRows Last() const;
  // A row of that screen.
  std::string LastRow(int row) const { return Last().at(row - 1); }
  bool ScreenIsBlank() const;
};

}  // namespace sextaro::testing
