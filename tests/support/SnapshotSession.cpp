/*
 * Copies the screen at each confirming key and reads the last copy back as rows.
 */
#include "tests/support/SnapshotSession.h"

namespace sextaro::testing {

std::optional<Key> SnapshotTerminal::ReadKey(double timeoutSeconds) {
  std::optional<Key> key = ScriptedTerminal::ReadKey(timeoutSeconds);
  // Copied before the program can react to the key; a timeout or break matches none of these.
  if (key == "\r" || key == "Y" || key == "y") snapshots.push_back(screen_);
  return key;
}

ScreenRows SnapshotSession::Last() const {
  // Full height, so that LastRow can index it.
  if (terminal.snapshots.empty()) return ScreenRows(kScreenRows);
  return ReadableRows(terminal.snapshots.back());
}

bool SnapshotSession::ScreenIsBlank() const {
  for (int row = 1; row <= kScreenRows; ++row) {
    if (screen.RowText(row) != std::string(kScreenColumns, ' ')) return false;
  }
  return true;
}

}  // namespace sextaro::testing
