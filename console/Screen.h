// The 80x25 character screen as a pure in-memory model.
//
// Cells hold code page 437 bytes. Rows and columns count from 1. After a
// character lands in column 80 the cursor column is 81 (a pending wrap): the
// next character or line end moves to the next row first. Line ends scroll only
// the rows of the text window.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/NumberFormat.h"

namespace sextaro {

inline constexpr int kScreenRows = 25;
inline constexpr int kScreenColumns = 80;

// The two characters outside printable ASCII that the program prints.
inline constexpr char kDegreeSign = '\xF8';  // code 248, the degree sign
inline constexpr char kDeltaSign = '\x7F';   // code 127, shown as the house glyph
// The same as one-character texts, for building printed lines.
inline const std::string kDegreeText(1, kDegreeSign);
inline const std::string kDeltaText(1, kDeltaSign);

class Screen {
 public:
  Screen();

  // Writes the text after the fit rule: a text that would pass column 80
  // starts on a new row unless the cursor is in column 1.
  void PrintText(std::string_view text);
  // PrintText, then EndLine; the empty text only ends the line.
  void PrintLine(std::string_view text = {});
  // PrintText(FreeNumber(x)).
  void PrintNumber(double x);
  // Writes FieldText(format, x) without the fit rule.
  void PrintField(std::string_view format, double x);
  void PrintField(const FieldFormat& format, double x);
  void PrintFieldLine(std::string_view format, double x);
  // Moves to column n by writing blanks; a column left of the cursor ends the
  // line first. n is taken modulo 80, and below 1 as 1.
  void TabTo(int column);
  // Column 1 of the next row, scrolling the window when on its bottom row; a
  // window of one row is blanked instead.
  void EndLine();
  // Blanks the window's rows; the cursor goes to column 1 of its top row.
  void ClearWindow();
  // Rows top to bottom become the window; the cursor goes to column 1 of top.
  void SetWindow(int top, int bottom);
  void SetWholeScreen();

  // Writes one character at the cursor, wrapping a pending column 81 first.
  void WriteChar(char c);
  // WriteChar for each character of the text.
  void WriteChars(std::string_view text);
  // Places the cursor without writing; column 81 is the pending wrap. A place
  // off the screen stops with "Illegal function call", as does SetWindow
  // outside rows 1 to 25.
  void MoveCursor(int row, int column);

  unsigned char Cell(int row, int column) const;
  // The 80 bytes of one row.
  std::string RowText(int row) const;
  // The same bytes in place, valid until the screen changes.
  std::string_view RowCells(int row) const;
  int CursorRow() const { return row_; }
  int CursorColumn() const { return column_; }
  int WindowTop() const { return top_; }
  int WindowBottom() const { return bottom_; }

  // Grows with every change to a cell, the cursor or the window, so a
  // presenter can tell whether anything needs redrawing.
  std::uint64_t Generation() const { return generation_; }
  // Grows by one each time the window scrolls up by a row (a window of one
  // row is blanked instead and does not count).
  std::uint64_t ScrollCount() const { return scrolls_; }

 private:
  void ScrollWindow();
  void BlankRow(int row);
  // Change a cell or the cursor, counting a real change in the generation.
  void SetCell(int row, int column, unsigned char code);
  void SetCursor(int row, int column);

  std::array<std::array<unsigned char, kScreenColumns>, kScreenRows> cells_{};
  int row_ = 1;
  int column_ = 1;
  int top_ = 1;
  int bottom_ = kScreenRows;
  std::uint64_t generation_ = 0;
  std::uint64_t scrolls_ = 0;
};

}  // namespace sextaro
