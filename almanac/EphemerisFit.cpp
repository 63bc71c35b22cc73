/*
 * Samples a series' theory at the Chebyshev nodes of each segment and turns the samples into
 * coefficients by a cosine sum. SeriesByTheory gives the different theories one calling form, and
 * FitSeries calls it node by node. FromEphemeris indexes the values in the order they are pushed
 * here, so the two must change together.
 */
#include "almanac/EphemerisFit.h"

#include <cmath>
#include <numbers>

#include "almanac/Theories.h"

namespace sextaro::almanac {

void SeriesByTheory(Series series, double tt1, double tt2, double* value) {
  switch (series) {
    case Series::EarthHelio:
    case Series::SunBary: {
      double helio[3];
      double sun[3];
      EarthByTheory(tt1, tt2, helio, sun);
      const double* v = series == Series::EarthHelio ? helio : sun;
      for (int i = 0; i < 3; ++i) value[i] = v[i];
      return;
    }
    case Series::Moon:
      MoonByTheory(tt1, tt2, value);
      return;
    case Series::Venus:
    case Series::Mars:
    case Series::Jupiter:
    case Series::Saturn:
      // Needs the planets to stand together in Series, in the order of the theory's own numbers:
      // Venus gives 0, Saturn 3.
      PlanetByTheory(static_cast<int>(series) - static_cast<int>(Series::Venus), tt1, tt2, value);
      return;
    case Series::Nutation:
      NutationByTheory(tt1, tt2, value[0], value[1]);
      return;
  }
}

std::vector<double> FitSeries(Series series) {
  const SeriesShape& shape = ShapeOf(series);
  const int n = shape.Coefficients;
  const int m = shape.Components;
  std::vector<double> fit;
  fit.reserve(ValuesOf(shape));
  std::vector<double> atNodes(static_cast<std::size_t>(n * m));
  for (int segment = 0; segment < SegmentsOf(shape); ++segment) {
    const double middle = (segment + 0.5) * shape.SegmentDays;
    for (int k = 0; k < n; ++k) {
      const double x = std::cos(std::numbers::pi * (k + 0.5) / n);
      // The nodes lie inside the segment, never on its ends: with 16 days and 16 nodes the first
      // is at day 15.96. Keeping the offset apart from the large Julian date preserves its
      // precision.
      SeriesByTheory(series, kEphemerisFirstJd, middle + x * shape.SegmentDays / 2,
                     &atNodes[static_cast<std::size_t>(k * m)]);
    }
    for (int j = 0; j < n; ++j) {
      for (int i = 0; i < m; ++i) {
        double sum = 0;
        for (int k = 0; k < n; ++k)
          sum += atNodes[static_cast<std::size_t>(k * m + i)] *
                 std::cos(std::numbers::pi * j * (k + 0.5) / n);
        // For j = 0 every cosine is 1, so this is the plain mean of the samples.
        fit.push_back((j == 0 ? 1.0 : 2.0) * sum / n);
      }
    }
  }
  return fit;
}

}  // namespace sextaro::almanac
