// The ISO time and date readers fed any text: they refuse with TimeError
// alone, and a time they take is a real one within 1900-2100 (a second of 60
// only on a leap day's 23:59), whose instant is finite and prints as a time
// they take.
//
// Input: one byte that picks the time or the date reader, then the text.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "almanac/Time.h"
#include "fuzz/Reference.h"

namespace sextaro::fuzz {
namespace {

// Days in the month of the Gregorian calendar, worked out here by its rule.
int DaysIn(int year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

void Check(const almanac::CalendarTime& t, std::string_view text) {
  const std::string from = " from " + Shown(text);
  if (t.Year < almanac::kFirstYear || t.Year > almanac::kLastYear) Fail("year" + from);
  if (t.Month < 1 || t.Month > 12) Fail("month" + from);
  if (t.Day < 1 || t.Day > DaysIn(t.Year, t.Month)) Fail("day" + from);
  if (t.Hour < 0 || t.Hour > 23 || t.Minute < 0 || t.Minute > 59) Fail("time of day" + from);
  if (!(t.Second >= 0 && t.Second < 61)) Fail("second " + Repr(t.Second) + from);
  if (t.Second >= 60 && !(t.Hour == 23 && t.Minute == 59)) Fail("leap second" + from);

  const almanac::Instant at = almanac::InstantOf(t);
  if (!std::isfinite(at.Ut1Jd1 + at.Ut1Jd2) || !std::isfinite(at.TtJd1 + at.TtJd2)) {
    Fail("instant not finite" + from);
  }
  // What prints must read back: a time is printed within the range it is
  // read in.
  const std::string printed = almanac::IsoText(at);
  try {
    almanac::ParseTime(printed);
  } catch (const almanac::TimeError& e) {
    Fail("printed as " + Shown(printed) + from + ", which does not read back: " + e.What);
  }
}

}  // namespace
}  // namespace sextaro::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace sextaro;
  using namespace sextaro::fuzz;
  if (size < 1) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  try {
    Check(data[0] % 2 ? almanac::ParseDate(text) : almanac::ParseTime(text), text);
  } catch (const almanac::TimeError&) {
    // A refusal in the reader's own words.
  }
  return 0;
}
