#include "navmath/Rounding.h"

#include <cmath>

#include "navmath/Precision.h"

namespace sextaro {

double RoundWhole(double x) { return Store(std::floor(Extended{x} + 0.5)); }

double RoundTenthMinute(double x) {
  return Store(std::floor(Extended{x} * 600.0 + 0.5) / 600.0);
}

double RoundTenthDegree(double x) { return Store(std::floor(Extended{x} * 10.0 + 0.5) / 10.0); }

double RoundChoice(double x) { return std::nearbyint(x); }

}  // namespace sextaro
