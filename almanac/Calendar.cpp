// The calendar on ERFA's Julian Day Numbers: dates are counted and split by
// eraCal2jd and eraJd2cal, instants by eraD2dtf.
#include "almanac/Calendar.h"

#include <erfa.h>
#include <erfam.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "almanac/Time.h"

namespace sextaro::almanac {
namespace {

const char* const kMonthNames[] = {"January",   "February", "March",    "April",
                                   "May",       "June",     "July",     "August",
                                   "September", "October",  "November", "December"};
const char* const kWeekdayNames[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                     "Friday", "Saturday", "Sunday"};

// The Modified Julian Date of a date's 0h (a whole number).
double MjdOf(const CalendarTime& day) {
  double djm0 = 0;
  double mjd = 0;
  eraCal2jd(day.Year, day.Month, day.Day, &djm0, &mjd);
  return mjd;
}

// Whether an instant is before 2101-01-01T00:00 UT1. The whole days are
// taken off first, so that the fraction of a day keeps its last digits
// (59.999999999 s is still before the end).
bool BeforeEndOfYears(const Instant& instant) {
  double end1 = 0;
  double end2 = 0;
  eraCal2jd(kLastYear + 1, 1, 1, &end1, &end2);
  return ((instant.Ut1Jd1 - end1) - end2) + instant.Ut1Jd2 < 0;
}

}  // namespace

int DaysInMonth(int year, int month) {
  const CalendarTime first{year, month, 1};
  const CalendarTime next =
      month == 12 ? CalendarTime{year + 1, 1, 1} : CalendarTime{year, month + 1, 1};
  return DaysBetween(first, next);
}

CalendarTime DayAfter(const CalendarTime& day, int days) {
  CalendarTime after;
  double fraction = 0;
  eraJd2cal(ERFA_DJM0, MjdOf(day) + days, &after.Year, &after.Month, &after.Day, &fraction);
  return after;
}

int DaysBetween(const CalendarTime& from, const CalendarTime& to) {
  return static_cast<int>(MjdOf(to) - MjdOf(from));
}

int Weekday(const CalendarTime& day) {
  // MJD 0, 1858-11-17, was a Wednesday (ISO day 3).
  const long mjd = static_cast<long>(MjdOf(day));
  return static_cast<int>(((mjd + 2) % 7 + 7) % 7) + 1;
}

CalendarTime CalendarOf(const Instant& instant, TimePrecision precision) {
  // eraD2dtf's resolution: 0 whole seconds, -2 whole minutes.
  const int ndp = precision == TimePrecision::Minute ? -2 : 0;
  int ihmsf[4] = {};
  CalendarTime t;
  // "UT1" has no leap seconds: ERFA splits the day in 86,400 s.
  if (eraD2dtf("UT1", ndp, instant.Ut1Jd1, instant.Ut1Jd2, &t.Year, &t.Month, &t.Day, ihmsf) != 0)
    throw TimeError("date out of ERFA's calendar");
  t.Hour = ihmsf[0];
  t.Minute = ihmsf[1];
  t.Second = ihmsf[2];
  const bool roundedIntoNextYear = t.Year == kLastYear + 1 && t.Month == 1 && t.Day == 1 &&
                                   t.Hour == 0 && t.Minute == 0 && t.Second == 0;
  if (roundedIntoNextYear && BeforeEndOfYears(instant))
    return {kLastYear, 12, 31, 23, 59, precision == TimePrecision::Minute ? 0.0 : 59.0};
  return t;
}

std::string DateText(const CalendarTime& t) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", t.Year, t.Month, t.Day);
  return text;
}

std::string ClockText(const CalendarTime& t) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", t.Hour, t.Minute);
  return text;
}

std::string LongDateText(const CalendarTime& d) {
  char text[64];
  std::snprintf(text, sizeof text, "%d %s %d (%s)", d.Year, kMonthNames[d.Month - 1], d.Day,
                kWeekdayNames[Weekday(d) - 1]);
  return text;
}

std::string IsoText(const CalendarTime& t) {
  const double whole = std::floor(t.Second);
  // Rounded to milliseconds but never up into the next second: 59.9996 s
  // stays in its minute.
  const long millis = std::min(std::lround((t.Second - whole) * 1000), 999L);
  char seconds[16];
  if (millis == 0)
    std::snprintf(seconds, sizeof seconds, ":%02dZ", static_cast<int>(whole));
  else
    std::snprintf(seconds, sizeof seconds, ":%02d.%03ldZ", static_cast<int>(whole), millis);
  return DateText(t) + "T" + ClockText(t) + seconds;
}

std::string IsoText(const Instant& instant, TimePrecision precision) {
  const CalendarTime t = CalendarOf(instant, precision);
  if (precision == TimePrecision::Minute) return DateText(t) + "T" + ClockText(t) + "Z";
  return IsoText(t);
}

}  // namespace sextaro::almanac
