#include "navmath/TriangleMemo.h"

#include <bit>
#include <cmath>

namespace sextaro::triangle_memo {

namespace {

constexpr std::size_t kColumns = 16;

}  // namespace

Memo MemoFor(double lat, double dec, double ha) {
  // The keys apart from the columns, so that a search reads little.
  struct Columns {
    std::array<std::uint64_t, kColumns> Lat{};
    std::array<std::uint64_t, kColumns> Dec{};
    std::array<std::uint64_t, kColumns> LastUse{};  // 0 for a column never used
    std::uint64_t Uses = 0;
    // A guess at the column of a pair, by a hash of its bits; checked.
    std::array<std::uint8_t, 64> Guess{};
    std::array<Column, kColumns> Data;
  };
  thread_local Columns columns;
  if (!(ha >= 0 && ha < kColumnLength) || std::signbit(ha) || static_cast<int>(ha) != ha) return {};
  const auto latBits = std::bit_cast<std::uint64_t>(lat);
  const auto decBits = std::bit_cast<std::uint64_t>(dec);
  const auto holds = [&](std::size_t i) {
    return columns.Lat[i] == latBits && columns.Dec[i] == decBits && columns.LastUse[i] != 0;
  };
  std::uint8_t& guess =
      columns.Guess[((latBits ^ (decBits * 0x9E3779B97F4A7C15u)) * 0xFF51AFD7ED558CCDu) >> 58];
  std::size_t chosen = guess;
  if (!holds(chosen)) {
    chosen = 0;
    while (chosen < kColumns && !holds(chosen)) ++chosen;
  }
  if (chosen == kColumns) {
    // A new pair takes the least recently used column.
    chosen = 0;
    for (std::size_t i = 1; i < kColumns; ++i) {
      if (columns.LastUse[i] < columns.LastUse[chosen]) chosen = i;
    }
    columns.Lat[chosen] = latBits;
    columns.Dec[chosen] = decBits;
    columns.Data[chosen].HasAlt.reset();
    columns.Data[chosen].HasAz.reset();
  }
  guess = static_cast<std::uint8_t>(chosen);
  columns.LastUse[chosen] = ++columns.Uses;
  return {&columns.Data[chosen], static_cast<std::size_t>(ha)};
}

}  // namespace sextaro::triangle_memo
