// A series fitted to its theory, as the build writes it into the ephemeris.
#pragma once

#include <vector>

#include "almanac/EphemerisSeries.h"

namespace sextaro::almanac {

// FitSeries
//   Returned: the coefficients in the order of ValuesOf, each segment's
//             from the theory at its Chebyshev nodes (the zeros of T_N,
//             N the coefficients), the first halved so that the value is
//             the plain sum of c_j T_j.
//   Notes:    Interpolation at the nodes is within a small factor of the
//             best fit of its degree (Press et al., Numerical Recipes,
//             section 5.8).
std::vector<double> FitSeries(Series series);

}  // namespace sextaro::almanac
