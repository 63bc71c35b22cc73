/*
 * Fits each component of a sampled function with a Chebyshev series over one span of time, then
 * evaluates the series at other times. Both constructors pass values at the node times to Fit,
 * which fills the coefficients that Evaluate later only reads. Samples are grouped by node,
 * coefficients by component.
 */
#include "almanac/Chebyshev.h"

#include <cmath>
#include <numbers>

namespace sextaro::almanac {
namespace {

double NodeAngle(int nodes, int k) {
  return std::numbers::pi * (k + 0.5) / nodes;
}

}  // namespace

ChebyshevFit::ChebyshevFit(double start, double length, int nodes, int components,
                           const std::function<void(double, double*)>& sample)
    : start_(start),
      length_(length),
      nodes_(nodes),
      components_(components),
      coefficients_(static_cast<std::size_t>(nodes * components), 0.0) {
  std::vector<double> values(static_cast<std::size_t>(nodes * components));
  for (int k = 0; k < nodes; ++k)
    sample(NodeTime(start, length, nodes, k), &values[static_cast<std::size_t>(k * components)]);
  Fit(values);
}

ChebyshevFit::ChebyshevFit(double start, double length, int nodes, int components,
                           std::span<const double> valuesAtNodes)
    : start_(start),
      length_(length),
      nodes_(nodes),
      components_(components),
      coefficients_(static_cast<std::size_t>(nodes * components), 0.0) {
  Fit(valuesAtNodes);
}

double ChebyshevFit::NodeTime(double start, double length, int nodes, int k) {
  // The cosine falls as k grows, so node 0 is the latest time and samples run backwards through
  // the span.
  return start + (std::cos(NodeAngle(nodes, k)) + 1) / 2 * length;
}

// Adds into the coefficients, so they must be zero beforehand, as the constructors leave them.
void ChebyshevFit::Fit(std::span<const double> valuesAtNodes) {
  for (int k = 0; k < nodes_; ++k) {
    const double angle = NodeAngle(nodes_, k);
    const double* values = &valuesAtNodes[static_cast<std::size_t>(k * components_)];
    for (int c = 0; c < components_; ++c)
      for (int j = 0; j < nodes_; ++j)
        coefficients_[static_cast<std::size_t>(c * nodes_ + j)] +=
            2.0 / nodes_ * values[c] * std::cos(j * angle);
  }
}

void ChebyshevFit::Evaluate(double t, double* values) const {
  // Maps the span to -1..1: for start 0 and length 8, t = 6 gives 0.5.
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
    // Fit scales every term by 2/n, so a constant 5 is stored as 10 and halved here.
    values[c] = x * b1 - b2 + a[0] / 2;
  }
}

}  // namespace sextaro::almanac
