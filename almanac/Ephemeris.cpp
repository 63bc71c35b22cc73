#include "almanac/Ephemeris.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "almanac/EphemerisData.h"

namespace sextaro::almanac {
namespace {

// The series' coefficients, each checked once.
std::span<const double> DataOf(Series series) {
  static const auto kData = [] {
    std::array<std::span<const double>, kSeriesShapes.size()> data;
    for (std::size_t s = 0; s < data.size(); ++s) data[s] = EphemerisData(static_cast<Series>(s));
    return data;
  }();
  return kData[static_cast<std::size_t>(series)];
}

}  // namespace

bool FromEphemeris(Series series, double tt1, double tt2, double* value, double* ratePerDay) {
  const SeriesShape& shape = ShapeOf(series);
  const double days = (tt1 - kEphemerisFirstJd) + tt2;
  if (!(days >= 0 && days <= kEphemerisDays)) return false;
  const int segment = std::min(static_cast<int>(days / shape.SegmentDays), SegmentsOf(shape) - 1);
  // x from -1 to 1 across the segment.
  const double x = 2 * (days - segment * shape.SegmentDays) / shape.SegmentDays - 1;
  const int n = shape.Coefficients;
  const int m = shape.Components;
  const double* c = DataOf(series).data() + static_cast<std::ptrdiff_t>(segment) * n * m;
  for (int i = 0; i < m; ++i) {
    // Clenshaw's recurrence for the sum of c_j T_j(x) and, through
    // T_j' = j U_(j-1), for its derivative as a sum of U_k.
    double b1 = 0, b2 = 0, d1 = 0, d2 = 0;
    for (int j = n - 1; j >= 1; --j) {
      const double cj = c[j * m + i];
      const double b = 2 * x * b1 - b2 + cj;
      b2 = b1;
      b1 = b;
      const double d = 2 * x * d1 - d2 + j * cj;
      d2 = d1;
      d1 = d;
    }
    value[i] = c[i] + x * b1 - b2;
    if (ratePerDay) ratePerDay[i] = d1 * 2 / shape.SegmentDays;
  }
  return true;
}

}  // namespace sextaro::almanac
