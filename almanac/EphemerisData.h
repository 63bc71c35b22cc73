// The coefficients of each series, built into the library.
#pragma once

#include <span>

#include "almanac/EphemerisSeries.h"

namespace sextaro::almanac {

std::span<const double> EphemerisData(Series series);

}  // namespace sextaro::almanac
