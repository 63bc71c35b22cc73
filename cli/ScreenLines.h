// The text of what the core printed into a screen model, for output: every
// digit on a line comes from the core's own printing.
#pragma once

#include <string>
#include <vector>

namespace sextaro {
class Screen;
}

namespace sextaro::cli {

// One row as UTF-8, trailing blanks removed; the degree sign is "°" and the
// delta sign "Δ", as a navigator writes them.
std::string RowText(const Screen& screen, int row);
// The same text appended to out.
void AppendRowText(std::string& out, const Screen& screen, int row);

// Rows 1 up to the cursor's row, without the empty rows at either end.
std::vector<std::string> PrintedRows(const Screen& screen);

}  // namespace sextaro::cli
