// The Gregorian calendar of the years an instant may fall in: dates, their
// arithmetic, and every text a date or an instant prints as.
#pragma once

#include <string>

namespace sextaro::almanac {

struct Instant;  // almanac/Time.h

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

// What an instant's time of day is rounded to.
enum class TimePrecision { Minute, Second };

// Days in the month (Gregorian: 1900 has 28 in February, 2000 has 29).
int DaysInMonth(int year, int month);

// The date `days` after the date of `day` (negative: before), at 0h.
CalendarTime DayAfter(const CalendarTime& day, int days);

// Whole days from the date of `from` to the date of `to`: 1 from a day to the
// next, negative backwards. The times of day are not counted.
int DaysBetween(const CalendarTime& from, const CalendarTime& to);

// The day of the week as ISO 8601 numbers it: 1 Monday to 7 Sunday.
int Weekday(const CalendarTime& day);

// The UT1 date and time of an instant rounded to `precision` (the seconds
// whole, or zero for a minute). An instant of 2100 never rounds into 2101: it
// gets the last minute or second of 2100 instead, so that its text reads back;
// an instant past 2100 (a zone time) keeps its date. Throws TimeError for a
// date out of ERFA's calendar.
CalendarTime CalendarOf(const Instant& instant, TimePrecision precision);

// "2026-12-30".
std::string DateText(const CalendarTime& time);
// "17:05": hour and minute, the seconds left off as a clock shows them.
std::string ClockText(const CalendarTime& time);
// "2026 December 30 (Wednesday)", the heading of an almanac's daily page.
std::string LongDateText(const CalendarTime& day);

// "2026-12-30T17:05:12Z", "2026-12-30T17:05:12.250Z": the time as given, a
// fraction to milliseconds but never rounded up into the next second, so the
// text reads back.
std::string IsoText(const CalendarTime& time);
// "2026-12-30T17:05:12Z" (or "2026-12-30T17:05Z" to the minute): the UT1 of
// an instant as CalendarOf rounds it.
std::string IsoText(const Instant& instant, TimePrecision precision = TimePrecision::Second);

}  // namespace sextaro::almanac
