// ΔT = TT - UT1, the Earth's rotation against the ephemerides' uniform time:
// observed values up to the end of the leap-second table, then a long-term
// model, reached smoothly.
#pragma once

#include <optional>
#include <string>

namespace sextaro::almanac {

// The range --delta-t takes, in seconds: every model puts ΔT of 1900-2100
// between -3 s and about 300 s.
inline constexpr double kDeltaTLeastSeconds = -30;
inline constexpr double kDeltaTMostSeconds = 400;

// Throws TimeError unless deltaTSeconds is finite and within the range above.
void CheckDeltaT(double deltaTSeconds);

// ΔT in seconds at a UT1 date:
// - before 1960, the polynomials of Espenak and Meeus (2006) fitted to the
//   observed values;
// - from 1960 while ERFA's leap-second table vouches for the date, TAI-UTC
//   + 32.184 s (UT1 taken equal to UTC, within 0.9 s);
// - after it, a cubic that leaves the last observed value with no slope and
//   meets, in 2050 with its value and slope, Espenak and Meeus's long-term
//   expression -20 + 32 u^2 - 0.5628 (2150 - y), u = (y - 1820) / 100, which
//   holds from then on.
double ModelDeltaTSeconds(int year, int month, int day, double dayFraction);

}  // namespace sextaro::almanac
