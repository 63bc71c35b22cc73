#include "tests/support/Session.h"

namespace sextaro::testing {

std::string Session::Row(int row) const {
  std::string text = screen.RowText(row);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::string Session::Text() const {
  std::string all;
  for (int row = 1; row <= kScreenRows; ++row) all += Row(row) + "\n";
  all.erase(all.find_last_not_of('\n') + 1);
  return all;
}

std::string Readable(const std::string& cp437) {
  std::string out;
  for (char c : cp437) {
    if (c == DegreeSign) {
      out += "°";
    } else if (c == DeltaSign) {
      out += "~";
    } else {
      out += c;
    }
  }
  return out;
}

ScreenRows ReadableRows(const Screen& screen) {
  ScreenRows rows;
  for (int row = 1; row <= kScreenRows; ++row) {
    std::string text = screen.RowText(row);
    text.erase(text.find_last_not_of(' ') + 1);
    rows.push_back(Readable(text));
  }
  return rows;
}

}  // namespace sextaro::testing
