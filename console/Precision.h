// How a formula is evaluated: intermediate values in extended precision (the
// 64-bit significand of x86-64 long double, round to nearest), the result
// rounded to double where it is stored.
#pragma once

#include <cmath>
#include <limits>

#include "console/Stops.h"

namespace sextaro {

using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64,
              "the formulas need a 64-bit significand");

// Rounds an extended value to the double it is stored as. A result beyond the
// double range stops the program with "Overflow", one that is not a number
// with "Illegal function call".
inline double Store(Extended x) {
  if (std::isnan(x)) FatalStop(kIllegalFunctionCall);
  const double stored = static_cast<double>(x);
  if (std::isinf(stored)) FatalStop(kOverflow);
  return stored;
}

// a / b in extended precision; a zero divisor stops the program.
inline Extended Quotient(Extended a, Extended b) {
  if (b == 0) FatalStop(kDivisionByZero);
  return a / b;
}

}  // namespace sextaro
