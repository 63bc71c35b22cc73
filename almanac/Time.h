// Instants of Universal Time: parsing, the time scales behind them and the
// ISO 8601 text they print as.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace sextaro::almanac {

// The years an instant may fall in.
inline constexpr int kFirstYear = 1900;
inline constexpr int kLastYear = 2100;

// A calendar date and time of day as written (UTC or UT1, as the caller says).
// Seconds may be 60 only for a leap second that UTC has.
struct CalendarTime {
  int Year = 2000;
  int Month = 1;
  int Day = 1;
  int Hour = 0;
  int Minute = 0;
  double Second = 0;
};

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
// (seconds optional, fraction allowed, "Z" or nothing for UT).
CalendarTime ParseTime(std::string_view text);
// Reads "2026-12-30".
CalendarTime ParseDate(std::string_view text);

// Whether UTC has a leap second 23:59:60 at the end of that day (ERFA's table).
bool HasLeapSecond(int year, int month, int day);

// TT - UT1 in seconds at a UT1 date: TAI-UTC from ERFA plus 32.184 s from
// 1960 on (UT1 taken equal to UTC), a polynomial fit to the observed values
// before (Espenak and Meeus, 2006).
double TtMinusUt1(int year, int month, int day, double dayFraction);

// The instant of a time read as UT1 (no DUT1 given: as the Nautical Almanac
// tabulates), or as UTC with UT1 = UTC + dut1 seconds.
Instant InstantOf(const CalendarTime& time, std::optional<double> dut1Seconds = std::nullopt);

// The instant `seconds` later (negative: earlier), on the same time scale.
Instant Later(const Instant& instant, double seconds);

// "2026-12-30T17:05:12Z" for the UT1 of an instant (seconds rounded to whole).
std::string IsoText(const Instant& instant);

}  // namespace sextaro::almanac
