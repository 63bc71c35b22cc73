#include "navmath/Rounding.h"

#include <cmath>

#include "arithmetic/Precision.h"

namespace sextaro {

// floor(x + 0.5): halves toward plus infinity, also for negative x.
double RoundWhole(double x) {
  return Store(std::floor(Extended{x} + 0.5));
}

// floor(600 x + 0.5) / 600, in degrees.
double RoundTenthMinute(double x) {
  return Store(std::floor(Extended{x} * 600.0 + 0.5) / 600.0);
}

// floor(10 x + 0.5) / 10.
double RoundTenthDegree(double x) {
  return Store(std::floor(Extended{x} * 10.0 + 0.5) / 10.0);
}

// The nearest whole number in the default rounding mode, which takes an exact
// half to the even neighbour.
double RoundChoice(double x) {
  return std::nearbyint(x);
}

}  // namespace sextaro
