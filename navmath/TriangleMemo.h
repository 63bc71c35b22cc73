// The altitudes and azimuth angles a table page computes, kept for their
// inputs. A page asks for the same latitude and declination at every whole
// hour angle, for the altitude of a row again in the next row's difference,
// and for the columns of its adjoining declination again as the working
// columns of the neighbouring page: the same inputs give the very same
// result, so the triangle keeps what it computed for whole hour angles 0 to
// 181 per latitude and declination (exact bits), in a few columns, the least
// recently used one given up for a new pair.
#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>

namespace sextaro::triangle_memo {

inline constexpr int kColumnLength = 182;

struct Column {
  std::bitset<kColumnLength> HasAlt;
  std::bitset<kColumnLength> HasAz;
  std::bitset<kColumnLength> AzContrary;  // the contraryNames the azimuth had
  std::array<double, kColumnLength> Alt;
  std::array<double, kColumnLength> Az;
  std::array<std::uint64_t, kColumnLength> AzHc;  // the altitude it had
};

// The column and the row for the inputs, or no column when ha is not a whole
// number of degrees from 0 to 181. The column stays this pair's until the
// next call.
struct Memo {
  Column* Col = nullptr;
  std::size_t Row = 0;
};

Memo MemoFor(double lat, double dec, double ha);

}  // namespace sextaro::triangle_memo
