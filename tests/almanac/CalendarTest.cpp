#include <gtest/gtest.h>

#include <string>

#include "almanac/Calendar.h"
#include "almanac/Time.h"

namespace sextaro::almanac {
namespace {

// The Gregorian rule, written out here to check ERFA's calendar against.
int DaysInMonthByRule(int year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

// Every day of the years, one after another: the next day, the count of days
// and the weekday all step by one, and the months have the rule's lengths.
TEST(Calendar, WalksEveryDayOf1900To2100) {
  const CalendarTime first{kFirstYear, 1, 1};
  CalendarTime day = first;
  int count = 0;
  int weekday = 1;  // 1900-01-01 was a Monday
  while (day.Year <= kLastYear) {
    ASSERT_EQ(DaysInMonth(day.Year, day.Month), DaysInMonthByRule(day.Year, day.Month))
        << DateText(day);
    ASSERT_EQ(DaysBetween(first, day), count) << DateText(day);
    ASSERT_EQ(Weekday(day), weekday) << DateText(day);
    const CalendarTime next = DayAfter(day, 1);
    const bool endOfMonth = day.Day == DaysInMonthByRule(day.Year, day.Month);
    const CalendarTime expected = !endOfMonth      ? CalendarTime{day.Year, day.Month, day.Day + 1}
                                  : day.Month < 12 ? CalendarTime{day.Year, day.Month + 1, 1}
                                                   : CalendarTime{day.Year + 1, 1, 1};
    ASSERT_EQ(DateText(next), DateText(expected)) << "after " << DateText(day);
    ASSERT_EQ(DateText(DayAfter(next, -1)), DateText(day)) << "before " << DateText(next);
    day = next;
    ++count;
    weekday = weekday % 7 + 1;
  }
  EXPECT_EQ(count, 73414) << "201 years with 49 leap days (1900 and 2100 are not leap years)";
  EXPECT_EQ(DaysBetween(day, first), -count);
}

TEST(Calendar, DaysAreCountedWithoutTheirTimes) {
  EXPECT_EQ(DaysBetween({2026, 12, 30, 23, 59, 59}, {2026, 12, 31, 0, 0, 0}), 1);
  const CalendarTime after = DayAfter({2000, 2, 28, 17, 5, 12}, 1);
  EXPECT_EQ(IsoText(after), "2000-02-29T00:00:00Z");
}

TEST(Calendar, WritesDatesAndTheDailyPageHeading) {
  struct Case {
    CalendarTime Day;
    const char* Date;
    const char* Long;
  };
  const Case cases[] = {
      {{1900, 1, 1}, "1900-01-01", "1900 January 1 (Monday)"},
      {{1900, 3, 1}, "1900-03-01", "1900 March 1 (Thursday)"},
      {{2000, 2, 29}, "2000-02-29", "2000 February 29 (Tuesday)"},
      {{2026, 12, 30, 17, 5, 12}, "2026-12-30", "2026 December 30 (Wednesday)"},
      {{2100, 12, 31}, "2100-12-31", "2100 December 31 (Friday)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DateText(c.Day), c.Date);
    EXPECT_EQ(LongDateText(c.Day), c.Long);
  }
}

// Rounding an instant to each precision: it may carry over a day, a month and
// a year, but never out of the last of the years it is read in.
TEST(Calendar, RoundsAnInstantToEachPrecisionWithinTheYears) {
  struct Case {
    const char* Read;
    double LaterSeconds;
    TimePrecision Precision;
    const char* Printed;
  };
  constexpr TimePrecision kMinute = TimePrecision::Minute;
  constexpr TimePrecision kSecond = TimePrecision::Second;
  const Case cases[] = {
      {"2026-12-30T17:05:29.6", 0, kMinute, "2026-12-30T17:05Z"},
      {"2026-12-30T17:05:30.4", 0, kMinute, "2026-12-30T17:06Z"},
      {"1900-01-01T00:00:00.4", 0, kSecond, "1900-01-01T00:00:00Z"},
      {"1900-02-28T23:59:59.7", 0, kSecond, "1900-03-01T00:00:00Z"},
      {"2000-02-28T23:59:45", 0, kMinute, "2000-02-29T00:00Z"},
      {"2000-02-29T23:59:59.7", 0, kSecond, "2000-03-01T00:00:00Z"},
      {"2099-12-31T23:59:30", 0, kMinute, "2100-01-01T00:00Z"},
      {"2100-02-28T23:59:59.5", 0, kSecond, "2100-03-01T00:00:00Z"},
      // The last second and the last minute of 2100 stay in 2100...
      {"2100-12-31T23:59:59", 0, kSecond, "2100-12-31T23:59:59Z"},
      {"2100-12-31T23:59:59.9999", 0, kSecond, "2100-12-31T23:59:59Z"},
      {"2100-12-31T23:59:30", 0, kMinute, "2100-12-31T23:59Z"},
      {"2100-12-31T23:59:59.9999", 0, kMinute, "2100-12-31T23:59Z"},
      {"2100-12-31T23:58:30", 0, kMinute, "2100-12-31T23:59Z"},
      // ...but an instant past them (a zone time) prints as it is.
      {"2100-12-31T23:59:59.6", 0.5, kSecond, "2101-01-01T00:00:00Z"},
      {"2100-12-31T23:59:40", 3600, kMinute, "2101-01-01T01:00Z"},
  };
  for (const Case& c : cases) {
    const Instant at = Later(InstantOf(ParseTime(c.Read)), c.LaterSeconds);
    EXPECT_EQ(IsoText(at, c.Precision), c.Printed) << c.Read << " + " << c.LaterSeconds << " s";
  }
}

TEST(Calendar, AClockShowsTheWholeMinutesOfTheTime) {
  const Instant at = InstantOf(ParseTime("2026-12-30T17:05:52"));
  EXPECT_EQ(ClockText(CalendarOf(at, TimePrecision::Second)), "17:05");
  EXPECT_EQ(ClockText(CalendarOf(at, TimePrecision::Minute)), "17:06");
}

}  // namespace
}  // namespace sextaro::almanac
