// The line editor fed any keys: the line stays within its length limit, the
// cursor within the line, and the screen shows the line where it is echoed,
// blanks where a longer line was, and the cursor on the character it stands
// before. Enter finishes the line and a new one starts where the cursor went.
//
// Input: four bytes that place the window and the start of the line (a
// column of 81 is the pending wrap after column 80), then one key per byte:
// the first ones stand for the editing keys, one for an extended key whose
// scan code is the next byte, any other byte is that character.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>

#include "console/LineEditor.h"
#include "console/Screen.h"
#include "console/Terminal.h"
#include "fuzz/Reference.h"

namespace sextaro::fuzz {
namespace {

const Key kEditingKeys[] = {
    keys::Char(keys::kEnter),
    keys::Char(keys::kBackspace),
    keys::Char(keys::kTab),
    keys::Char(keys::kEsc),
    keys::Extended(keys::kScanLeft),
    keys::Extended(keys::kScanRight),
    keys::Extended(keys::kScanCtrlLeft),
    keys::Extended(keys::kScanCtrlRight),
    keys::Extended(keys::kScanHome),
    keys::Extended(keys::kScanEnd),
    keys::Extended(keys::kScanCtrlEnd),
    keys::Extended(keys::kScanIns),
    keys::Extended(keys::kScanDel),
    keys::Extended(keys::kScanUp),
    keys::Extended(keys::kScanDown),
    Key{},
};
constexpr std::size_t kAnyExtended = std::size(kEditingKeys);

// One line being edited and what the screen looked like when it started.
struct Entry {
  explicit Entry(Screen& screen)
      : editor(screen),
        row(screen.CursorRow()),
        column(screen.CursorColumn()),
        scrolls(screen.ScrollCount()) {}

  LineEditor editor;
  int row;
  int column;
  std::uint64_t scrolls;
  std::size_t longest = 0;  // the longest the line has been
};

struct Cell {
  int row;
  int column;
};

// Where character index of the line is echoed, after the window scrolled.
Cell CellOf(const Entry& entry, const Screen& screen, std::size_t index) {
  const int offset = static_cast<int>(index) + entry.column - 1;
  const int row = entry.row - static_cast<int>(screen.ScrollCount() - entry.scrolls);
  return {row + offset / kScreenColumns, offset % kScreenColumns + 1};
}

bool InWindow(const Screen& screen, const Cell& cell) {
  return cell.row >= screen.WindowTop() && cell.row <= screen.WindowBottom();
}

void Check(Entry& entry, const Screen& screen) {
  const std::string& line = entry.editor.Line();
  const std::size_t cursor = entry.editor.CursorIndex();
  if (line.size() > LineEditor::kMaxLength) Fail("line of " + std::to_string(line.size()));
  if (cursor > line.size()) Fail("cursor " + std::to_string(cursor) + " past " + Shown(line));
  if (!InWindow(screen, {screen.CursorRow(), 1})) Fail("screen cursor outside the window");

  // A window of one row is blanked instead of scrolled: the echo cannot be
  // followed there.
  if (screen.WindowTop() == screen.WindowBottom()) return;
  entry.longest = std::max(entry.longest, line.size());
  for (std::size_t i = 0; i < entry.longest; ++i) {
    const Cell cell = CellOf(entry, screen, i);
    if (!InWindow(screen, cell)) continue;
    const auto want = static_cast<unsigned char>(i < line.size() ? line[i] : ' ');
    if (screen.Cell(cell.row, cell.column) != want) {
      Fail("character " + std::to_string(i) + " of " + Shown(line) + " is not on the screen");
    }
  }
  // The pending column 81 of the row above is the same place as column 1.
  const Cell at = CellOf(entry, screen, cursor);
  const bool there = screen.CursorRow() == at.row && screen.CursorColumn() == at.column;
  const bool pending = at.column == 1 && screen.CursorRow() == at.row - 1 &&
                       screen.CursorColumn() == kScreenColumns + 1;
  if (InWindow(screen, at) && !there && !pending) {
    Fail("screen cursor not at index " + std::to_string(cursor) + " of " + Shown(line));
  }
}

}  // namespace
}  // namespace sextaro::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace sextaro;
  using namespace sextaro::fuzz;
  if (size < 4) return 0;
  const int top = 1 + data[0] % kScreenRows;
  const int bottom = top + data[1] % (kScreenRows + 1 - top);
  const int row = top + data[2] % (bottom + 1 - top);
  const int column = 1 + data[3] % (kScreenColumns + 1);

  // Text all over the screen, so that a blank left by an erase shows.
  Screen screen;
  for (int r = 1; r <= kScreenRows; ++r) {
    screen.MoveCursor(r, 1);
    for (int c = 1; c <= kScreenColumns; ++c) screen.WriteChar('.');
  }
  screen.SetWindow(top, bottom);
  screen.MoveCursor(row, column);

  std::optional<Entry> entry(std::in_place, screen);
  for (std::size_t i = 4; i < size; ++i) {
    Key key;
    if (data[i] < kAnyExtended) {
      key = kEditingKeys[data[i]];
    } else if (data[i] == kAnyExtended && i + 1 < size) {
      key = keys::Extended(data[++i]);
    } else {
      key = keys::Char(static_cast<char>(data[i]));
    }
    if (entry->editor.Apply(key) == LineEditor::Outcome::Ended) {
      entry->editor.Finish();
      if (screen.CursorColumn() != 1) Fail("the line ends off column 1");
      entry.emplace(screen);
    }
    Check(*entry, screen);
  }
  return 0;
}
