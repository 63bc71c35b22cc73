// Reading ISO 8601 text into calendar times, and what makes fields no time.
#include <erfa.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "almanac/Calendar.h"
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
  const CalendarTime next = DayAfter({year, month, day}, 1);
  double today = 0;
  double tomorrow = 0;
  if (eraDat(year, month, day, 0.0, &today) < 0) return false;
  if (eraDat(next.Year, next.Month, next.Day, 0.0, &tomorrow) < 0) return false;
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

}  // namespace sextaro::almanac
