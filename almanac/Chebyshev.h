// Chebyshev interpolation of smooth functions of time over a span: fitted
// at n Chebyshev nodes, evaluated by Clenshaw's recurrence. The daily pages
// take their hourly places from such fits instead of evaluating the full
// theories every hour.
#pragma once

#include <functional>
#include <span>
#include <vector>

namespace sextaro::almanac {

class ChebyshevFit {
 public:
  // `sample(t, values)` writes `components` values at t in [start, start + length].
  ChebyshevFit(double start, double length, int nodes, int components,
               const std::function<void(double, double*)>& sample);

  // Fitted to values already sampled at the nodes (NodeTime): `components`
  // values for node 0, then for node 1, and so on.
  ChebyshevFit(double start, double length, int nodes, int components,
               std::span<const double> valuesAtNodes);

  // The time of node k (0 to nodes - 1) of such a fit.
  static double NodeTime(double start, double length, int nodes, int k);

  // The fitted values at t (within the span) into `values`.
  void Evaluate(double t, double* values) const;

  double Start() const { return start_; }
  double End() const { return start_ + length_; }

 private:
  void Fit(std::span<const double> valuesAtNodes);

  double start_;
  double length_;
  int nodes_;
  int components_;
  std::vector<double> coefficients_;  // nodes_ per component
};

}  // namespace sextaro::almanac
