#include "almanac/Chebyshev.h"

#include <cmath>
#include <numbers>

namespace sextaro::almanac {

ChebyshevFit::ChebyshevFit(double start, double length, int nodes, int components,
                           const std::function<void(double, double*)>& sample)
    : start_(start),
      length_(length),
      nodes_(nodes),
      components_(components),
      coefficients_(static_cast<std::size_t>(nodes * components), 0.0) {
  std::vector<double> values(static_cast<std::size_t>(components));
  for (int k = 0; k < nodes; ++k) {
    const double angle = std::numbers::pi * (k + 0.5) / nodes;
    const double x = std::cos(angle);
    sample(start + (x + 1) / 2 * length, values.data());
    for (int c = 0; c < components; ++c)
      for (int j = 0; j < nodes; ++j)
        coefficients_[static_cast<std::size_t>(c * nodes + j)] +=
            2.0 / nodes * values[static_cast<std::size_t>(c)] * std::cos(j * angle);
  }
}

void ChebyshevFit::Evaluate(double t, double* values) const {
  const double x = 2 * (t - start_) / length_ - 1;
  for (int c = 0; c < components_; ++c) {
    const double* a = &coefficients_[static_cast<std::size_t>(c * nodes_)];
    double b1 = 0;
    double b2 = 0;
    for (int j = nodes_ - 1; j >= 1; --j) {
      const double b0 = 2 * x * b1 - b2 + a[j];
      b2 = b1;
      b1 = b0;
    }
    values[c] = x * b1 - b2 + a[0] / 2;
  }
}

}  // namespace sextaro::almanac
