/*
 * Turns screen rows into text that tests can compare, trimming first and then replacing the two
 * sign bytes.
 */
#include "tests/support/ScreenText.h"

namespace sextaro::testing {

std::string TrimmedRow(const Screen& screen, int row) {
  std::string text = screen.RowText(row);
  // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole row is
  // erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::string Readable(const std::string& cp437) {
  std::string out;
  for (char c : cp437) {
    if (c == kDegreeSign) {
      out += "°";
    } else if (c == kDeltaSign) {
      out += "~";
    } else {
      out += c;
    }
  }
  return out;
}

std::string ReadableRow(const Screen& screen, int row) {
  return Readable(TrimmedRow(screen, row));
}

ScreenRows ReadableRows(const Screen& screen) {
  ScreenRows rows;
  for (int row = 1; row <= kScreenRows; ++row) rows.push_back(ReadableRow(screen, row));
  return rows;
}

}  // namespace sextaro::testing
