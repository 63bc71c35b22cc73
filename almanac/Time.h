// Instants of Universal Time: parsing them and the time scales behind them.
// Their dates and the texts they print as are almanac/Calendar.h's.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "almanac/Calendar.h"

namespace sextaro::almanac {

// UT1 - UTC is kept below 0.9 s in size by the leap seconds (IERS).
inline constexpr double kDut1LimitSeconds = 0.9;

// An instant of UT1 as a two-part Julian Date (Jd1 + Jd2, ERFA's convention),
// with TT beside it for the ephemerides.
struct Instant {
  double Ut1Jd1 = 0;
  double Ut1Jd2 = 0;
  double TtJd1 = 0;
  double TtJd2 = 0;
};

// Thrown for a text that is not a time, or a time outside 1900-2100; what()
// says what is wrong in one line.
struct TimeError : std::runtime_error {
  explicit TimeError(const std::string& what) : std::runtime_error(what), What(what) {}
  std::string What;
};

// Reads "2026-12-30T17:05:12Z", "2026-12-30 17:05:12", "2026-12-30T17:05Z"
// (seconds optional, fraction allowed, "Z" or nothing for UT). Any other text
// is refused with a TimeError, whatever bytes it holds.
CalendarTime ParseTime(std::string_view text);
// Reads "2026-12-30".
CalendarTime ParseDate(std::string_view text);

// What makes the fields no time of 1900-2100 ("no such day" ...), or nullopt
// for a time that is one. A second of 60 is one only where UTC has a leap second.
std::optional<std::string> CalendarProblem(const CalendarTime& time);

// Whether UTC has a leap second 23:59:60 at the end of that day (ERFA's table).
bool HasLeapSecond(int year, int month, int day);

// Throws TimeError unless dut1Seconds is finite and below kDut1LimitSeconds in size.
void CheckDut1(double dut1Seconds);

// The instant of a time read as UT1 (no DUT1 given: as the Nautical Almanac
// tabulates), or as UTC with UT1 = UTC + dut1 seconds. TT - UT1 is ΔT as
// given, or else ModelDeltaTSeconds (almanac/DeltaT.h); a UTC time of the
// known leap seconds without a ΔT given goes to TT through TAI. Throws
// TimeError for fields that are no time (CalendarProblem), or a DUT1 or ΔT
// that CheckDut1 or CheckDeltaT refuses.
Instant InstantOf(const CalendarTime& time, std::optional<double> dut1Seconds = std::nullopt,
                  std::optional<double> deltaTSeconds = std::nullopt);

// TT - UT1 of an instant, in seconds.
double DeltaTOf(const Instant& instant);

// For a UTC time (a DUT1 given) past the leap seconds ERFA's table vouches
// for, the warning that UT1 is taken as UTC + DUT1 with no table behind it;
// nullopt otherwise. A time of UT1 needs no leap seconds.
std::optional<std::string> LeapSecondWarning(const CalendarTime& time,
                                             std::optional<double> dut1Seconds);

// The instant `seconds` later (negative: earlier), on the same time scale.
Instant Later(const Instant& instant, double seconds);

}  // namespace sextaro::almanac
