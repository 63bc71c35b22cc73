/*
 * Turns cells in the screen's code page into UTF-8 lines, either from a finished Screen or from
 * text printed straight into PrintedLines. PrintedLines gathers one row in cells_, with column_ as
 * the next free column counted from 1, and EndLine converts that row, appends it and starts the
 * next. Text still in cells_ reaches the output string only through EndLine, so the last line must
 * be ended too.
 */
#include "cli/ScreenLines.h"

#include <algorithm>
#include <string_view>

#include "console/Cp437.h"
#include "console/Screen.h"
#include "console/Utf8.h"

namespace sextaro::cli {
namespace {

// A screen cell as text.
void AppendCell(std::string& out, char cell) {
  // The screen shows code 127 as its code page glyph; on paper it is a delta.
  AppendUtf8(out,
             cell == kDeltaSign ? U'\u0394' : Cp437ToUnicode(static_cast<unsigned char>(cell)));
}

// Codes above 0x7F fail one of the two tests whether char is signed or not, so they go through the
// code page.
bool PrintableAscii(char c) {
  return c >= 0x20 && c < 0x7F;
}

// Screen cells as text.
void AppendCells(std::string& out, std::string_view cells) {
  while (!cells.empty()) {
    // A run of printable ASCII is itself.
    std::size_t run = 0;
    while (run < cells.size() && PrintableAscii(cells[run])) ++run;
    out.append(cells.substr(0, run));
    if (run == cells.size()) break;
    // This cell stopped the ASCII run, so it is converted alone and dropped together with the run.
    AppendCell(out, cells[run]);
    cells.remove_prefix(run + 1);
  }
}

}  // namespace

std::string RowText(const Screen& screen, int row) {
  std::string text;
  AppendRowText(text, screen, row);
  return text;
}

void AppendRowText(std::string& out, const Screen& screen, int row) {
  std::string_view cells = screen.RowCells(row);
  // For a blank row the search gives npos, and npos + 1 wraps to 0, which leaves an empty text.
  AppendCells(out, cells.substr(0, cells.find_last_not_of(' ') + 1));
}

void PrintedLines::PrintText(std::string_view text) {
  // At column 75 six cells are left, so a text of seven starts a new line. At column 1 a new line
  // would gain nothing, and WriteChars wraps the text instead.
  if (text.size() > static_cast<std::size_t>(kScreenColumns + 1 - column_) && column_ > 1) {
    EndLine();
  }
  WriteChars(text);
}

void PrintedLines::PrintField(const FieldFormat& format, double x) {
  const auto at = static_cast<std::size_t>(column_ - 1);
  // Writing in place needs room for the longest possible field, since the real length is known
  // only afterwards.
  if (at + MaxFieldLength(format) > cells_.size()) {
    WriteChars(FieldText(format, x));
    return;
  }
  const std::size_t length = WriteField(cells_.data() + at, format, x);
  if (at + length <= kScreenColumns) {
    column_ += static_cast<int>(length);
  } else {
    // It runs past the row: written again with the wrap.
    const std::string text(cells_.data() + at, length);
    // WriteChars overwrites the cells this field was written into, so it needs the copy.
    WriteChars(text);
  }
}

void PrintedLines::TabTo(int column) {
  // Columns wrap round the row: 81 becomes 1, and zero or less counts as 1.
  const int target = (std::max(column, 1) - 1) % kScreenColumns + 1;
  if (column_ > target) EndLine();
  if (column_ < target) {
    // The cells may still hold characters of an earlier line, so the gap is blanked.
    std::fill(cells_.begin() + (column_ - 1), cells_.begin() + (target - 1), ' ');
    column_ = target;
  }
}

void PrintedLines::EndLine() {
  std::string_view cells(cells_.data(), static_cast<std::size_t>(column_ - 1));
  cells = cells.substr(0, cells.find_last_not_of(' ') + 1);
  AppendCells(out_, cells);
  out_ += '\n';
  column_ = 1;
}

void PrintedLines::WriteChars(std::string_view text) {
  while (!text.empty()) {
    // A full row waits at column 81 until more text comes, so EndLine after exactly 80 characters
    // gives one line, not an extra empty one.
    if (column_ > kScreenColumns) EndLine();
    const std::size_t run =
        std::min(text.size(), static_cast<std::size_t>(kScreenColumns + 1 - column_));
    std::copy_n(text.begin(), run, cells_.begin() + (column_ - 1));
    column_ += static_cast<int>(run);
    text.remove_prefix(run);
  }
}

std::vector<std::string> PrintedRows(const Screen& screen) {
  std::vector<std::string> rows;
  // With the cursor at column 1 its row has nothing printed yet and is left out.
  const int last = screen.CursorColumn() == 1 ? screen.CursorRow() - 1 : screen.CursorRow();
  for (int row = 1; row <= last; ++row) rows.push_back(RowText(screen, row));
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  std::size_t first = 0;
  while (first < rows.size() && rows[first].empty()) ++first;
  rows.erase(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(first));
  return rows;
}

}  // namespace sextaro::cli
