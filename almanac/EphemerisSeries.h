// The ephemeris's series: what each holds, and the shape of its Chebyshev
// fit (the span of a segment and the coefficients per component). The build
// fits each series to its theory (make_ephemeris) and the almanac reads the
// coefficients in the same shape (almanac/Ephemeris.h).
//
// The shapes were chosen by fitting and checking between the nodes against
// the theories at random instants of 1900-2100: the Earth within 1.3 m, the
// Sun about the barycentre 0.8 m, the Moon 0.06 m, the planets 3 m and the
// nutation 0.002 mas, each far below its theory's own accuracy (epv00 5 km,
// ELP as cut 1", IAU 2000B 1 mas) and below the last digit printed.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace sextaro::almanac {

enum class Series {
  EarthHelio,  // the Earth about the Sun, AU, ICRS
  SunBary,     // the Sun about the barycentre, AU, ICRS
  Moon,        // the Moon about the Earth, AU, GCRS
  Venus,       // each planet about the Sun, AU, ICRS
  Mars,
  Jupiter,
  Saturn,
  Nutation,  // dpsi and deps, radians
};

struct SeriesShape {
  std::string_view Name;  // as make_ephemeris takes it
  int SegmentDays;
  int Coefficients;  // per component and segment
  int Components;
};

inline constexpr std::array<SeriesShape, 8> kSeriesShapes = {{
    {"earth-helio", 16, 16, 3},
    {"sun-bary", 64, 12, 3},
    {"moon", 16, 24, 3},
    {"venus", 32, 12, 3},
    {"mars", 32, 12, 3},
    {"jupiter", 64, 14, 3},
    {"saturn", 64, 14, 3},
    {"nutation", 16, 16, 2},
}};

// The span of every series, TT: from 1899-12-28 0h to 2101-02-04 0h, which
// holds 1900-2100 with room for ΔT, an hour after the last time and a
// planet's light time before the first. Every segment span divides it.
inline constexpr double kEphemerisFirstJd = 2415016.5;
inline constexpr int kEphemerisDays = 73088;  // 64 x 1142

static_assert([] {
  for (const SeriesShape& shape : kSeriesShapes)
    if (kEphemerisDays % shape.SegmentDays != 0) return false;
  return true;
}());

constexpr const SeriesShape& ShapeOf(Series s) {
  return kSeriesShapes[static_cast<std::size_t>(s)];
}
constexpr int SegmentsOf(const SeriesShape& shape) {
  return kEphemerisDays / shape.SegmentDays;
}
// The doubles of a series: segment after segment, each its coefficients in
// order, each coefficient its components.
constexpr std::size_t ValuesOf(const SeriesShape& shape) {
  return static_cast<std::size_t>(SegmentsOf(shape)) *
         static_cast<std::size_t>(shape.Coefficients * shape.Components);
}

// The theory's value of a series at TT (tt1 + tt2), its components.
void SeriesByTheory(Series series, double tt1, double tt2, double* value);

}  // namespace sextaro::almanac
