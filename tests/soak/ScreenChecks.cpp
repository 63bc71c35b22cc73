/*
 * Finds faults in a screen and tells them in words, with an empty optional for none. ScreenFault
 * checks the cursor and text window first, then takes the rows from top to bottom and stops at the
 * first that shows a non-finite number.
 */
#include "tests/soak/ScreenChecks.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>

namespace sextaro::testing {

namespace {

// Plain ranges, so bytes above ASCII and the locale have no say in where a word ends.
bool IsAsciiLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsNonFiniteWord(std::string_view word) {
  static constexpr std::array<std::string_view, 5> kWords = {"inf", "infinity", "nan", "qnan",
                                                             "snan"};
  for (std::string_view w : kWords) {
    if (word.size() == w.size() &&
        std::equal(word.begin(), word.end(), w.begin(), [](char a, char b) {
          // The cast is needed because tolower is undefined for negative values other than EOF,
          // which a signed char can hold.
          return std::tolower(static_cast<unsigned char>(a)) == b;
        })) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::optional<std::string> NonFiniteWordIn(std::string_view row) {
  // Every word looked for holds an N; most rows hold none.
  if (!std::memchr(row.data(), 'n', row.size()) && !std::memchr(row.data(), 'N', row.size())) {
    return std::nullopt;
  }
  // Whole runs of letters are compared, so "1.#INF" yields "INF", while "INFO" is one longer word
  // and passes.
  std::size_t i = 0;
  while (i < row.size()) {
    if (!IsAsciiLetter(row[i])) {
      ++i;
      continue;
    }
    const std::size_t start = i;
    while (i < row.size() && IsAsciiLetter(row[i])) ++i;
    const std::string_view word = row.substr(start, i - start);
    if (IsNonFiniteWord(word)) return std::string(word);
  }
  return std::nullopt;
}

std::optional<std::string> PlaceFault(const Screen& screen) {
  const int row = screen.CursorRow();
  const int column = screen.CursorColumn();
  // One column past the last is allowed, for a cursor resting behind a full row.
  if (row < 1 || row > kScreenRows || column < 1 || column > kScreenColumns + 1) {
    return "cursor at row " + std::to_string(row) + ", column " + std::to_string(column);
  }
  const int top = screen.WindowTop();
  const int bottom = screen.WindowBottom();
  if (top < 1 || top > bottom || bottom > kScreenRows) {
    return "text window rows " + std::to_string(top) + " to " + std::to_string(bottom);
  }
  return std::nullopt;
}

std::optional<std::string> ScreenFault(const Screen& screen) {
  if (std::optional<std::string> fault = PlaceFault(screen)) return fault;
  for (int r = 1; r <= kScreenRows; ++r) {
    const std::string text = screen.RowText(r);
    if (const std::optional<std::string> word = NonFiniteWordIn(text)) {
      return "row " + std::to_string(r) + " shows " + *word + ": " + text;
    }
  }
  return std::nullopt;
}

}  // namespace sextaro::testing
