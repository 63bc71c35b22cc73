// Reading and printing instants as ISO 8601 text.
#include <erfa.h>
#include <erfam.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "almanac/Time.h"

namespace sextaro::almanac {
namespace {

// Enough of a refused text to recognise it, as printable ASCII on one line.
std::string Quoted(std::string_view text) {
  constexpr std::size_t kShown = 40;  // characters, escapes included
  std::string out = "\"";
  std::size_t i = 0;
  for (; i < text.size() && out.size() <= kShown; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x20 || byte >= 0x7f || byte == '"' || byte == '\\') {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
      out += escaped;
    } else {
      out += static_cast<char>(byte);
    }
  }
  if (i < text.size()) out += "...";
  return out + "\"";
}

[[noreturn]] void Refuse(std::string_view text, const std::string& why) {
  throw TimeError(Quoted(text) + ": " + why);
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Reads exactly `digits` decimal digits at `pos`, advancing it; -1 if they
// are not there.
int ReadDigits(std::string_view text, std::size_t& pos, int digits) {
  int value = 0;
  for (int i = 0; i < digits; ++i, ++pos) {
    if (pos >= text.size() || !IsDigit(text[pos])) return -1;
    value = value * 10 + (text[pos] - '0');
  }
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
  return t;
}

// The fraction of a second after the point: at least one digit; those past
// the ninth add nothing a time needs.
double ReadFraction(std::string_view text, std::size_t& pos, const std::string& want) {
  const std::size_t start = pos;
  double fraction = 0;
  double scale = 0.1;
  for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
    if (pos - start < 9) fraction += (text[pos] - '0') * scale;
    scale /= 10;
  }
  if (pos == start) Refuse(text, want);
  return fraction;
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

std::optional<std::string> CalendarProblem(const CalendarTime& t) {
  if (t.Year < kFirstYear || t.Year > kLastYear) return "year out of range (1900 to 2100)";
  if (t.Month < 1 || t.Month > 12) return "no such month";
  if (t.Day < 1 || t.Day > DaysInMonth(t.Year, t.Month)) return "no such day";
  if (t.Hour < 0 || t.Hour > 23 || t.Minute < 0 || t.Minute > 59 ||
      !(t.Second >= 0 && t.Second < 61))
    return "no such time of day";
  if (t.Second >= 60 && !(t.Hour == 23 && t.Minute == 59 && HasLeapSecond(t.Year, t.Month, t.Day)))
    return "no leap second at that time (UTC has 23:59:60 only on its leap days)";
  return std::nullopt;
}

CalendarTime ParseDate(std::string_view text) {
  const std::string want = "not a date (want YYYY-MM-DD)";
  std::size_t pos = 0;
  const CalendarTime t = ReadDate(text, pos, want);
  if (pos != text.size()) Refuse(text, want);
  if (auto problem = CalendarProblem(t)) Refuse(text, *problem);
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
    if (Expect(text, pos, '.')) t.Second += ReadFraction(text, pos, want);
  }
  Expect(text, pos, 'Z');
  if (pos != text.size()) Refuse(text, want);
  if (auto problem = CalendarProblem(t)) Refuse(text, *problem);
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
  if (iy == kLastYear + 1 && im == 1 && id == 1 && ihmsf[0] == 0 && ihmsf[1] == 0 &&
      ihmsf[2] == 0) {
    double end1 = 0;
    double end2 = 0;
    eraCal2jd(kLastYear + 1, 1, 1, &end1, &end2);
    // Rounded up over the end of the years: the last whole second instead.
    // The whole days are taken off first, so that the fraction of a day
    // keeps its last digits (59.999999999 s is still before the end).
    if (((instant.Ut1Jd1 - end1) - end2) + instant.Ut1Jd2 < 0)
      return std::to_string(kLastYear) + "-12-31T23:59:59Z";
  }
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", iy, im, id, ihmsf[0], ihmsf[1],
                ihmsf[2]);
  return text;
}

std::string IsoText(const CalendarTime& t) {
  const double whole = std::floor(t.Second);
  // Rounded to milliseconds but never up into the next second: 59.9996 s
  // stays in its minute.
  const long millis = std::min(std::lround((t.Second - whole) * 1000), 999L);
  char text[48];
  if (millis == 0)
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", t.Year, t.Month, t.Day,
                  t.Hour, t.Minute, static_cast<int>(whole));
  else
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03ldZ", t.Year, t.Month, t.Day,
                  t.Hour, t.Minute, static_cast<int>(whole), millis);
  return text;
}

std::string DateText(const CalendarTime& t) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", t.Year, t.Month, t.Day);
  return text;
}

}  // namespace sextaro::almanac
