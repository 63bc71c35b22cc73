// How a formula is evaluated: intermediate values in extended precision (the
// 64-bit significand of x86-64 long double, round to nearest), the result
// rounded to double where it is stored.
#pragma once

#include <cmath>
#include <limits>

#include "arithmetic/Stops.h"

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

// std::floor(x), the very same value, without switching the x87 rounding
// mode (which is slow). For |x| < 2^62, x + 1.5 * 2^63 lies in [2^63, 2^64),
// where the 64-bit significand keeps whole numbers only: the sum rounds x to
// a nearest whole number w, and taking 1.5 * 2^63 off again is exact. w is
// within a half of x, so floor(x) is w, or w - 1 when w > x. Zero keeps its
// sign; larger, infinite and NaN values go to std::floor.
inline Extended Floor(Extended x) {
  constexpr Extended kWholeShift = 0x1.8p63L;
  if (!(std::fabs(x) < 0x1p62L) || x == 0) return std::floor(x);
  Extended whole = (x + kWholeShift) - kWholeShift;
  if (whole > x) whole -= 1;
  return whole;
}

// a / b in extended precision; a zero divisor stops the program.
inline Extended Quotient(Extended a, Extended b) {
  if (b == 0) FatalStop(kDivisionByZero);
  return a / b;
}

}  // namespace sextaro
