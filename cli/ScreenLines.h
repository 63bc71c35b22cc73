// The text of what the core printed into a screen model, for output: every
// digit on a line comes from the core's own printing.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "console/NumberFormat.h"
#include "console/Screen.h"

namespace sextaro::cli {

// One row as UTF-8, trailing blanks removed; the degree sign is "°" and the
// delta sign "Δ", as a navigator writes them.
std::string RowText(const Screen& screen, int row);
// The same text appended to out.
void AppendRowText(std::string& out, const Screen& screen, int row);

// Printing with the Screen's rules (PrintText's fit rule, TabTo, a full row
// of 80 wrapping to the next) on an endless page, each line appended to a
// string as RowText gives it: UTF-8, without its trailing blanks, then "\n".
// What the core prints into it reads as it would from a screen model.
class PrintedLines {
 public:
  explicit PrintedLines(std::string& out) : out_(out) {}

  void PrintText(std::string_view text);
  void PrintField(const FieldFormat& format, double x);
  void TabTo(int column);
  void EndLine();

 private:
  void WriteChars(std::string_view text);

  std::string& out_;
  // The line's cells so far, and room behind them for a field that is
  // written in place before it is known to fit.
  std::array<char, 2 * kScreenColumns> cells_{};
  int column_ = 1;
};

// Rows 1 up to the cursor's row, without the empty rows at either end.
std::vector<std::string> PrintedRows(const Screen& screen);

}  // namespace sextaro::cli
