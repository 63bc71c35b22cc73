// Reading and printing instants as ISO 8601 text.
#include <erfa.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

#include "almanac/Time.h"

namespace sextaro::almanac {
namespace {

[[noreturn]] void Refuse(std::string_view text, const std::string& why) {
  throw TimeError("\"" + std::string(text) + "\": " + why);
}

// Reads exactly `digits` decimal digits at `pos`, advancing it.
int ReadDigits(std::string_view text, std::size_t& pos, int digits) {
  int value = 0;
  const char* first = text.data() + pos;
  const char* last = first + digits;
  if (pos + static_cast<std::size_t>(digits) > text.size()) return -1;
  auto [end, ec] = std::from_chars(first, last, value);
  if (ec != std::errc() || end != last || *first == '-' || *first == '+') return -1;
  pos += static_cast<std::size_t>(digits);
  return value;
}

bool Expect(std::string_view text, std::size_t& pos, char c) {
  if (pos < text.size() && text[pos] == c) {
    ++pos;
    return true;
  }
  return false;
}

// Days in the month, from ERFA's calendar (Gregorian, leap years included).
int DaysInMonth(int year, int month) {
  double djm0 = 0;
  double first = 0;
  double next = 0;
  eraCal2jd(year, month, 1, &djm0, &first);
  if (month == 12)
    eraCal2jd(year + 1, 1, 1, &djm0, &next);
  else
    eraCal2jd(year, month + 1, 1, &djm0, &next);
  return static_cast<int>(next - first);
}

// `want` names the whole form expected, for the message.
CalendarTime ReadDate(std::string_view text, std::size_t& pos, const std::string& want) {
  CalendarTime t;
  t.Year = ReadDigits(text, pos, 4);
  if (t.Year < 0 || !Expect(text, pos, '-')) Refuse(text, want);
  t.Month = ReadDigits(text, pos, 2);
  if (t.Month < 0 || !Expect(text, pos, '-')) Refuse(text, want);
  t.Day = ReadDigits(text, pos, 2);
  if (t.Day < 0) Refuse(text, want);
  if (t.Year < kFirstYear || t.Year > kLastYear) Refuse(text, "year out of range (1900 to 2100)");
  if (t.Month < 1 || t.Month > 12) Refuse(text, "no such month");
  if (t.Day < 1 || t.Day > DaysInMonth(t.Year, t.Month)) Refuse(text, "no such day");
  return t;
}

}  // namespace

bool HasLeapSecond(int year, int month, int day) {
  // UTC has a 23:59:60 where TAI-UTC steps by a whole second overnight.
  if (year < 1972) return false;
  double djm0 = 0;
  double djm = 0;
  if (eraCal2jd(year, month, day, &djm0, &djm) != 0) return false;
  int iy = 0;
  int im = 0;
  int id = 0;
  double fd = 0;
  if (eraJd2cal(djm0, djm + 1, &iy, &im, &id, &fd) != 0) return false;
  double today = 0;
  double tomorrow = 0;
  if (eraDat(year, month, day, 0.0, &today) < 0) return false;
  if (eraDat(iy, im, id, 0.0, &tomorrow) < 0) return false;
  return std::abs(tomorrow - today - 1.0) < 1e-9;
}

CalendarTime ParseDate(std::string_view text) {
  const std::string want = "not a date (want YYYY-MM-DD)";
  std::size_t pos = 0;
  CalendarTime t = ReadDate(text, pos, want);
  if (pos != text.size()) Refuse(text, want);
  return t;
}

CalendarTime ParseTime(std::string_view text) {
  const std::string want = "not a time (want YYYY-MM-DDTHH:MM[:SS]Z)";
  std::size_t pos = 0;
  CalendarTime t = ReadDate(text, pos, want);
  if (!Expect(text, pos, 'T') && !Expect(text, pos, ' ')) Refuse(text, want);
  t.Hour = ReadDigits(text, pos, 2);
  if (t.Hour < 0 || !Expect(text, pos, ':')) Refuse(text, want);
  t.Minute = ReadDigits(text, pos, 2);
  if (t.Minute < 0) Refuse(text, want);
  t.Second = 0;
  if (Expect(text, pos, ':')) {
    const int whole = ReadDigits(text, pos, 2);
    if (whole < 0) Refuse(text, want);
    t.Second = whole;
    if (Expect(text, pos, '.')) {
      double scale = 0.1;
      std::size_t start = pos;
      while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        t.Second += (text[pos] - '0') * scale;
        scale /= 10;
        ++pos;
      }
      if (pos == start) Refuse(text, want);
    }
  }
  Expect(text, pos, 'Z');
  if (pos != text.size()) Refuse(text, want);
  if (t.Hour > 23 || t.Minute > 59) Refuse(text, "no such time of day");
  if (t.Second >= 60) {
    const bool leap =
        t.Hour == 23 && t.Minute == 59 && t.Second < 61 && HasLeapSecond(t.Year, t.Month, t.Day);
    if (!leap) Refuse(text, "no leap second at that time (UTC has 23:59:60 only on its leap days)");
  }
  return t;
}

std::string IsoText(const Instant& instant) {
  int ihmsf[4] = {};
  int iy = 0;
  int im = 0;
  int id = 0;
  // "UT1" has no leap seconds: ERFA splits the day in 86,400 s.
  if (eraD2dtf("UT1", 0, instant.Ut1Jd1, instant.Ut1Jd2, &iy, &im, &id, ihmsf) != 0)
    throw TimeError("date out of ERFA's calendar");
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", iy, im, id, ihmsf[0], ihmsf[1],
                ihmsf[2]);
  return text;
}

}  // namespace sextaro::almanac
