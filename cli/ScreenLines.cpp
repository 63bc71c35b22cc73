#include "cli/ScreenLines.h"

#include <algorithm>
#include <string_view>

#include "console/Cp437.h"
#include "console/Screen.h"

namespace sextaro::cli {
namespace {

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// A screen cell as text.
void AppendCell(std::string& out, char cell) {
  // The screen shows code 127 as its code page glyph; on paper it is a delta.
  AppendUtf8(out, cell == DeltaSign ? U'\u0394' : Cp437ToUnicode(static_cast<unsigned char>(cell)));
}

bool PrintableAscii(char c) {
  return c >= 0x20 && c < 0x7F;
}

}  // namespace

std::string RowText(const Screen& screen, int row) {
  std::string text;
  AppendRowText(text, screen, row);
  return text;
}

void AppendRowText(std::string& out, const Screen& screen, int row) {
  std::string_view cells = screen.RowCells(row);
  cells = cells.substr(0, cells.find_last_not_of(' ') + 1);
  while (!cells.empty()) {
    // A run of printable ASCII is itself.
    std::size_t run = 0;
    while (run < cells.size() && PrintableAscii(cells[run])) ++run;
    out.append(cells.substr(0, run));
    if (run == cells.size()) break;
    AppendCell(out, cells[run]);
    cells.remove_prefix(run + 1);
  }
}

void PrintedLines::PrintText(std::string_view text) {
  if (text.size() > static_cast<std::size_t>(kScreenColumns + 1 - column_) && column_ > 1) {
    EndLine();
  }
  WriteChars(text);
}

void PrintedLines::PrintField(const FieldFormat& format, double x) {
  constexpr std::size_t kRoom = 64;
  if (MaxFieldLength(format) > kRoom) {
    WriteChars(FieldText(format, x));
    return;
  }
  char text[kRoom];
  WriteChars({text, WriteField(text, format, x)});
}

void PrintedLines::TabTo(int column) {
  const int target = (std::max(column, 1) - 1) % kScreenColumns + 1;
  if (column_ > target) EndLine();
  if (column_ < target) {
    out_.append(static_cast<std::size_t>(target - column_), ' ');
    column_ = target;
  }
}

void PrintedLines::EndLine() {
  const std::size_t end = out_.find_last_not_of(' ');
  out_.resize(end == std::string::npos || end < lineStart_ ? lineStart_ : end + 1);
  out_ += '\n';
  lineStart_ = out_.size();
  column_ = 1;
}

void PrintedLines::WriteChars(std::string_view text) {
  while (!text.empty()) {
    if (column_ > kScreenColumns) EndLine();
    // What fits on the line, a run of printable ASCII at a time.
    const std::size_t room =
        std::min(text.size(), static_cast<std::size_t>(kScreenColumns + 1 - column_));
    std::size_t run = 0;
    while (run < room && PrintableAscii(text[run])) ++run;
    if (run == 0) {
      AppendCell(out_, text[0]);
      run = 1;
    } else {
      out_.append(text.substr(0, run));
    }
    column_ += static_cast<int>(run);
    text.remove_prefix(run);
  }
}

std::vector<std::string> PrintedRows(const Screen& screen) {
  std::vector<std::string> rows;
  const int last = screen.CursorColumn() == 1 ? screen.CursorRow() - 1 : screen.CursorRow();
  for (int row = 1; row <= last; ++row) rows.push_back(RowText(screen, row));
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  std::size_t first = 0;
  while (first < rows.size() && rows[first].empty()) ++first;
  rows.erase(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(first));
  return rows;
}

}  // namespace sextaro::cli
