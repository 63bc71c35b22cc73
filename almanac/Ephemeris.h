// The theories as the build fitted them (almanac/EphemerisSeries.h): a
// series' value and rate at an instant in a fraction of a microsecond, where
// its theory takes tens.
#pragma once

#include "almanac/EphemerisSeries.h"

namespace sextaro::almanac {

// FromEphemeris
//   Given:    series; tt1 + tt2, TT as a two-part Julian date
//   Returned: false outside the ephemeris's span, where the caller works the
//             theory; else the value's components and, when ratePerDay is
//             given, their rates per day (the fit's own derivative)
bool FromEphemeris(Series series, double tt1, double tt2, double* value,
                   double* ratePerDay = nullptr);

}  // namespace sextaro::almanac
