// The opening as printed: a left-hand page of Aries, the planets and the
// stars, a right-hand page of the Sun, the Moon and the table, each a sheet
// of lines under headings that are repeated on any further sheet.
#pragma once

#include <string>
#include <vector>

#include "pages/Opening.h"

namespace sextaro::pages {

struct Sheet {
  std::string RunningHead;
  std::vector<std::string> Headings;
  std::vector<std::string> Lines;
};

// The widest line of either page, in columns.
inline constexpr int kSheetColumns = 132;

// The left-hand page, then the right-hand page.
std::vector<Sheet> OpeningSheets(const Opening& opening);

}  // namespace sextaro::pages
