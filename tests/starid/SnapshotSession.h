// A test session whose terminal keeps the screen as it stood each time the
// program took Enter or "Y"/"y", so that a menu or a result screen can be read
// after the workflow has cleared it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "console/Console.h"
#include "console/Screen.h"
#include "driver/Worksheet.h"
#include "tests/support/ScriptedTerminal.h"
#include "tests/support/Session.h"

namespace sextaro::testing {

// Rows 1 to 25, trailing blanks removed, degree and delta signs as "°" and "~".
using ScreenRows = std::vector<std::string>;

class SnapshotTerminal : public ScriptedTerminal {
 public:
  explicit SnapshotTerminal(const Screen& screen) : screen_(screen) {}

  std::optional<Key> ReadKey(double timeoutSeconds) override {
    std::optional<Key> key = ScriptedTerminal::ReadKey(timeoutSeconds);
    if (key == "\r" || key == "Y" || key == "y") {
      ScreenRows rows;
      for (int row = 1; row <= kScreenRows; ++row) {
        std::string text = screen_.RowText(row);
        text.erase(text.find_last_not_of(' ') + 1);
        rows.push_back(Readable(text));
      }
      snapshots.push_back(rows);
    }
    return key;
  }

  // One screen for each Enter or "Y" taken, in order.
  std::vector<ScreenRows> snapshots;

 private:
  const Screen& screen_;
};

struct SnapshotSession {
  Screen screen;
  SnapshotTerminal terminal{screen};
  Console con{screen, terminal};
  Worksheet ws = StartWorksheet();

  // The screen when the program took its last Enter or "Y"; blank rows when it
  // took none.
  const ScreenRows& Last() const {
    static const ScreenRows kNone(kScreenRows);
    return terminal.snapshots.empty() ? kNone : terminal.snapshots.back();
  }
  // A row of that screen.
  std::string LastRow(int row) const { return Last().at(row - 1); }
  bool ScreenIsBlank() const {
    for (int row = 1; row <= kScreenRows; ++row) {
      if (screen.RowText(row) != std::string(kScreenColumns, ' ')) return false;
    }
    return true;
  }
};

}  // namespace sextaro::testing
