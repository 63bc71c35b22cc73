// Where a smooth function of time crosses zero, found by sampling and
// refinement: the times of rising and setting are the zeros of an altitude
// minus the altitude that counts as "on the horizon".
#pragma once

#include <functional>
#include <vector>

namespace sextaro::plan {

struct Crossing {
  double T = 0;         // seconds from the start of the search
  bool Rising = false;  // the function goes from below zero to above it
};

// Every zero of f in [0, length], in order. f is sampled every `step` seconds;
// a sign change between samples is refined by bisection to `tolerance`
// seconds, and a sampled extremum that does not change sign is refined by
// golden-section search, so that a function which just touches zero between
// two samples (a Sun that barely rises) still yields its pair of zeros.
std::vector<Crossing> FindCrossings(const std::function<double(double)>& f, double length,
                                    double step, double tolerance = 1);

// The time in [a, b] where f is least (golden-section search; f unimodal
// there), to `tolerance` seconds.
double FindMinimum(const std::function<double(double)>& f, double a, double b,
                   double tolerance = 1);

}  // namespace sextaro::plan
