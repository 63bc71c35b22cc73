/*
 * Finds the zeros of a function from evenly spaced samples. FindCrossings first bisects the
 * intervals whose ends differ in sign, then uses FindMinimum on sampled extremes that may hide a
 * pair of zeros, and last sorts and merges the results. Zero counts as above throughout, so the
 * sign tests agree with one another.
 */
#include "plan/RootSearch.h"

#include <algorithm>
#include <cmath>

namespace sextaro::plan {

namespace {

// The zero of f in [a, b] where f(a) and f(b) differ in sign.
double Bisect(const std::function<double(double)>& f, double a, double fa, double b,
              double tolerance) {
  while (b - a > tolerance) {
    const double m = (a + b) / 2;
    const double fm = f(m);
    // f(a) keeps its first sign and f(b) the other, so the zero stays enclosed. A 600 s interval
    // takes ten halvings to come under 1 s.
    if ((fm < 0) == (fa < 0)) {
      a = m;
      fa = fm;
    } else {
      b = m;
    }
  }
  return (a + b) / 2;
}

}  // namespace

double FindMinimum(const std::function<double(double)>& f, double a, double b, double tolerance) {
  // With this ratio the inner point that is kept falls where the next step needs one, so each step
  // calls f once. On [0, 1200] the points are about 458 and 742; cut to [0, 742], the upper point
  // is 458 again.
  const double ratio = (std::sqrt(5.0) - 1) / 2;
  double c = b - ratio * (b - a);
  double d = a + ratio * (b - a);
  double fc = f(c);
  double fd = f(d);
  while (b - a > tolerance) {
    if (fc < fd) {
      b = d;
      d = c;
      fd = fc;
      c = b - ratio * (b - a);
      fc = f(c);
    } else {
      a = c;
      c = d;
      fc = fd;
      d = a + ratio * (b - a);
      fd = f(d);
    }
  }
  return (a + b) / 2;
}

std::vector<Crossing> FindCrossings(const std::function<double(double)>& f, double length,
                                    double step, double tolerance) {
  const int intervals = std::max(1, static_cast<int>(std::ceil(length / step)));
  std::vector<double> t(static_cast<size_t>(intervals) + 1);
  std::vector<double> v(t.size());
  for (size_t i = 0; i < t.size(); ++i) {
    // The last sample is held to the end of the span: length 1000 with step 600 samples 0, 600 and
    // 1000.
    t[i] = std::min(length, static_cast<double>(i) * step);
    v[i] = f(t[i]);
  }

  std::vector<Crossing> found;
  for (size_t i = 0; i + 1 < t.size(); ++i) {
    if ((v[i] < 0) != (v[i + 1] < 0)) {
      found.push_back({Bisect(f, t[i], v[i], t[i + 1], tolerance), v[i] < 0});
    }
  }
  // A sampled peak below zero, or a trough above it, may hide two zeros.
  for (size_t i = 1; i + 1 < t.size(); ++i) {
    const bool peak = v[i] >= v[i - 1] && v[i] >= v[i + 1];
    const bool trough = v[i] <= v[i - 1] && v[i] <= v[i + 1];
    const bool sameSign = (v[i - 1] < 0) == (v[i] < 0) && (v[i] < 0) == (v[i + 1] < 0);
    // Intervals with a sign change were dealt with above. Three equal samples count as both peak
    // and trough and are skipped here too.
    if (!sameSign || (peak && v[i] >= 0) || (trough && v[i] < 0) || (!peak && !trough)) continue;
    const double sign = peak ? -1 : 1;  // the peak as a minimum of -f
    const double te =
        FindMinimum([&](double x) { return sign * f(x); }, t[i - 1], t[i + 1], tolerance);
    const double fe = f(te);
    // The refined extreme is still on the samples' side of zero, so there is no pair to find.
    if ((fe < 0) == (v[i] < 0)) continue;
    found.push_back({Bisect(f, t[i - 1], v[i - 1], te, tolerance), peak});
    found.push_back({Bisect(f, te, fe, t[i + 1], tolerance), !peak});
  }
  std::sort(found.begin(), found.end(),
            [](const Crossing& x, const Crossing& y) { return x.T < y.T; });
  // A flat top sampled twice reports its zeros twice.
  const auto same = [&](const Crossing& x, const Crossing& y) {
    return x.Rising == y.Rising && y.T - x.T <= 2 * tolerance;
  };
  found.erase(std::unique(found.begin(), found.end(), same), found.end());
  return found;
}

}  // namespace sextaro::plan
