// Rounding an exact declination to the tabulated declinations.
#pragma once

#include <array>

#include "navmath/WorkingValues.h"

namespace sextaro {

// The tabulated declinations from 29 degrees upward; below 29.25 the whole
// and half degrees are tabulated.
inline constexpr std::array<double, 38> kTableDecList = {
    29, 30,   32, 34,   34.5, 35.5, 36,   37,   38.5, 40,   42,   42.5, 43,
    45, 46,   47, 48.5, 49.5, 50.5, 51.5, 52.5, 54,   54.5, 55,   56,   56.5,
    57, 57.5, 59, 59.5, 60,   60.5, 62,   62.5, 63,   69,   69.5, 74.5};

// Reads ExactDec (never negative), rounds it to a millionth of a degree in
// place, and sets TabDec (nearest tabulated), AdjDec (the neighbour on the
// side of the exact value) and DecIncrement (|ExactDec - TabDec| to 0.1').
void RoundToTable(WorkingValues& wv);

}  // namespace sextaro
