#include "cli/ScreenLines.h"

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
    while (run < cells.size() && cells[run] >= 0x20 && cells[run] < 0x7F) ++run;
    out.append(cells.substr(0, run));
    if (run == cells.size()) break;
    const char cell = cells[run];
    // The screen shows code 127 as its code page glyph; on paper it is a delta.
    AppendUtf8(out,
               cell == DeltaSign ? U'\u0394' : Cp437ToUnicode(static_cast<unsigned char>(cell)));
    cells.remove_prefix(run + 1);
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
