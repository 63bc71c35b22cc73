/*
 * Keeps the character grid, cursor and text window in memory and applies every print to them. The
 * print calls turn their argument into text and pass it to WriteChars, which fills cells from the
 * cursor on and calls EndLine when a wrap is pending. EndLine alone decides between moving down,
 * scrolling and blanking. Changes raise a shared generation counter, while writes that leave a
 * cell or the cursor as it was do not.
 */
#include "console/Screen.h"

#include <algorithm>

#include "arithmetic/Stops.h"
#include "console/NumberFormat.h"

namespace sextaro {

namespace {

constexpr unsigned char kBlank = ' ';

// Stricter than MoveCursor: column 81 is a legal cursor place but has no cell behind it.
bool ValidCell(int row, int column) {
  return row >= 1 && row <= kScreenRows && column >= 1 && column <= kScreenColumns;
}

}  // namespace

Screen::Screen() {
  for (auto& row : cells_) row.fill(kBlank);
}

void Screen::PrintText(std::string_view text) {
  const auto length = static_cast<long long>(text.size());
  // From column 78 three characters still fit (81 - 78 = 3), and a fourth moves the whole text to
  // a new row. In column 1 a longer text simply wraps.
  if (length > kScreenColumns + 1 - column_ && column_ > 1) EndLine();
  WriteChars(text);
}

void Screen::PrintLine(std::string_view text) {
  PrintText(text);
  EndLine();
}

void Screen::PrintNumber(double x) {
  PrintText(FreeNumber(x));
}

void Screen::PrintField(std::string_view format, double x) {
  WriteChars(FieldText(format, x));
}

void Screen::PrintField(const FieldFormat& format, double x) {
  std::array<char, 64> room;
  // Short fields are formatted in the local buffer without building a string; the bound is checked
  // first because WriteField takes no buffer size.
  if (MaxFieldLength(format) <= room.size()) {
    WriteChars({room.data(), WriteField(room.data(), format, x)});
  } else {
    WriteChars(FieldText(format, x));
  }
}

void Screen::PrintFieldLine(std::string_view format, double x) {
  PrintField(format, x);
  EndLine();
}

void Screen::TabTo(int column) {
  // Column 80 stays 80, 81 becomes 1, and 0 becomes 1. With a wrap pending the cursor is right of
  // any target, so the line ends first.
  const int target = (std::max(column, 1) - 1) % kScreenColumns + 1;
  if (column_ > target) EndLine();
  static constexpr std::string_view kBlanks(
      "                                                                                ");
  // At most 79 blanks are needed, from column 1 to 80; they overwrite the cells they pass.
  if (column_ < target) WriteChars(kBlanks.substr(0, static_cast<std::size_t>(target - column_)));
}

void Screen::EndLine() {
  // The column is reset before the row is judged, so it also holds in the branches that keep the
  // row.
  SetCursor(row_, 1);
  if (row_ == bottom_) {
    if (top_ == bottom_) {
      BlankRow(row_);
    } else {
      ScrollWindow();
    }
  } else if (row_ < kScreenRows) {
    SetCursor(row_ + 1, 1);
  }
  // A cursor that MoveCursor put on row 25 below the window stays on that
  // row: nothing outside the window scrolls.
}

void Screen::ClearWindow() {
  for (int row = top_; row <= bottom_; ++row) BlankRow(row);
  SetCursor(top_, 1);
}

void Screen::SetWindow(int top, int bottom) {
  if (top < 1 || top > bottom || bottom > kScreenRows) FatalStop(kIllegalFunctionCall);
  if (top != top_ || bottom != bottom_) {
    top_ = top;
    bottom_ = bottom;
    ++generation_;
  }
  SetCursor(top, 1);
}

void Screen::SetWholeScreen() {
  SetWindow(1, kScreenRows);
}

void Screen::WriteChar(char c) {
  if (column_ > kScreenColumns) EndLine();
  SetCell(row_, column_, static_cast<unsigned char>(c));
  SetCursor(row_, column_ + 1);
}

void Screen::WriteChars(std::string_view text) {
  // WriteChar for each character, a row's stretch at a time: each character
  // changes the cursor, and a cell only when it differs.
  while (!text.empty()) {
    if (column_ > kScreenColumns) EndLine();
    // The column is at most 80 here, so each pass takes at least one character. Five characters
    // from column 79 go as two, a line end, then three.
    const std::size_t run =
        std::min(text.size(), static_cast<std::size_t>(kScreenColumns + 1 - column_));
    auto cell = cells_[row_ - 1].begin() + (column_ - 1);
    for (const char c : text.substr(0, run)) {
      const auto code = static_cast<unsigned char>(c);
      if (*cell != code) {
        *cell = code;
        ++generation_;
      }
      ++cell;
    }
    column_ += static_cast<int>(run);
    // Matches the one cursor step per character that WriteChar counts through SetCursor.
    generation_ += run;
    text.remove_prefix(run);
  }
}

void Screen::MoveCursor(int row, int column) {
  if (row < 1 || row > kScreenRows || column < 1 || column > kScreenColumns + 1) {
    FatalStop(kIllegalFunctionCall);
  }
  SetCursor(row, column);
}

unsigned char Screen::Cell(int row, int column) const {
  if (!ValidCell(row, column)) FatalStop(kIllegalFunctionCall);
  return cells_[row - 1][column - 1];
}

std::string Screen::RowText(int row) const {
  return std::string(RowCells(row));
}

std::string_view Screen::RowCells(int row) const {
  if (!ValidCell(row, 1)) FatalStop(kIllegalFunctionCall);
  const auto& cells = cells_[row - 1];
  return {reinterpret_cast<const char*>(cells.data()), cells.size()};
}

void Screen::ScrollWindow() {
  // The window's rows move up by one; the bottom row becomes blank.
  for (int row = top_; row < bottom_; ++row) cells_[row - 1] = cells_[row];
  // Must follow the copying, or the row above would receive blanks instead of the old bottom row.
  cells_[bottom_ - 1].fill(kBlank);
  ++scrolls_;
  ++generation_;
}

void Screen::BlankRow(int row) {
  auto& cells = cells_[row - 1];
  if (std::all_of(cells.begin(), cells.end(), [](unsigned char c) { return c == kBlank; })) return;
  cells.fill(kBlank);
  ++generation_;
}

void Screen::SetCell(int row, int column, unsigned char code) {
  unsigned char& cell = cells_[row - 1][column - 1];
  if (cell == code) return;
  cell = code;
  ++generation_;
}

void Screen::SetCursor(int row, int column) {
  if (row == row_ && column == column_) return;
  row_ = row;
  column_ = column;
  ++generation_;
}

}  // namespace sextaro
