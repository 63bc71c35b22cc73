/*
 * Turns random integers into the angle and time texts that the command cases and sight logs are
 * made of. Angles are whole tenths of an arc-minute and times whole seconds, and only the last
 * step picks a written form. The time forms are all cut from the fixed-width text of IsoTimeText,
 * so its character positions must not shift.
 */
#include "tests/property/InputTexts.h"

#include <cstdio>
#include <cstdlib>

namespace sextaro::testing {

namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year_month_day;

std::string Formatted(const char* format, auto... values) {
  char text[64];
  std::snprintf(text, sizeof text, format, values...);
  return text;
}

// Zero counts as N or E. Unnamed angles never get here, since AngleText returns before the call.
char NameOf(long tenths, AngleNames names) {
  if (names == AngleNames::Latitude) return tenths < 0 ? 'S' : 'N';
  return tenths < 0 ? 'W' : 'E';
}

}  // namespace

// For example 24775 is 41 degrees (24600) and 175 tenths: "41 17.5", "41.2917" or "41 17 30". Four
// decimals of a degree round by at most 0.003', well under the 0.1' step.
std::string AngleText(long tenthsOfArcmin, AngleNames names, Random& random) {
  const long magnitude = std::labs(tenthsOfArcmin);
  const long deg = magnitude / 600;
  const double minutes = static_cast<double>(magnitude % 600) / 10;
  const double decimalDeg = static_cast<double>(magnitude) / 600;
  if (names == AngleNames::Unnamed) {
    switch (random.Below(4)) {
      case 0:
        return Formatted("%ld %.1f", deg, minutes);
      case 1:
        return Formatted("%ld\u00b0%.1f'", deg, minutes);
      case 2:
        return Formatted("%.4f", decimalDeg);
      default:
        // A tenth of a minute is 6 seconds, so this form is exact and the seconds reach 54 at
        // most.
        return Formatted("%ld %ld %ld", deg, (magnitude % 600) / 10, (magnitude % 10) * 6);
    }
  }
  const char name = NameOf(tenthsOfArcmin, names);
  switch (random.Below(6)) {
    case 0:
      return Formatted("%ld %.1f %c", deg, minutes, name);
    case 1:
      return Formatted("%ld\u00b0%.1f'%c", deg, minutes, name);
    case 2:
      return Formatted("%ld-%.1f%c", deg, minutes, name);
    case 3:
      return Formatted("%.4f%c", decimalDeg, name);
    case 4:
      // The sign is written apart because decimalDeg comes from the magnitude; this form has no
      // letter.
      return Formatted("%s%.4f", tenthsOfArcmin < 0 ? "-" : "", decimalDeg);
    default:
      return Formatted("%ld %ld %ld %c", deg, (magnitude % 600) / 10, (magnitude % 10) * 6, name);
  }
}

long AngleTenths(int limitDeg, AngleNames names, Random& random) {
  const long limit = 600L * limitDeg;
  const long lowest = names == AngleNames::Unnamed ? 0 : -limit;
  if (random.OneIn(6)) {
    // For latitudes these are 0, 54000, 53999, -54000 and -53999. Unnamed angles have 0 as their
    // lowest, so 0 stands twice and the last entry becomes 1.
    const long edges[] = {0, limit, limit - 1, lowest, lowest == 0 ? 1 : lowest + 1};
    return edges[random.Below(std::size(edges))];
  }
  return random.Between(lowest, limit);
}

Seconds FirstSecond() {
  return sys_days{std::chrono::year{1900} / 1 / 1};
}

Seconds LastSecond() {
  return sys_days{std::chrono::year{2100} / 12 / 31} + std::chrono::seconds(86399);
}

Seconds RandomSecond(Random& random) {
  // About 6.3 thousand million seconds, so long must be wider than 32 bits.
  const long span = (LastSecond() - FirstSecond()).count();
  if (random.OneIn(10)) {
    // A third of these hit the very first or last second; the others fall within three days of it.
    const long offset = random.OneIn(3) ? 0 : random.Between(0, 3 * 86400);
    return random.OneIn(2) ? FirstSecond() + std::chrono::seconds(offset)
                           : LastSecond() - std::chrono::seconds(offset);
  }
  return FirstSecond() + std::chrono::seconds(random.Between(0, span));
}

std::string IsoTimeText(Seconds when) {
  // Floor, not truncation: times before 1970 are negative counts, and truncating would give the
  // next day with a negative clock.
  const sys_days day = std::chrono::floor<days>(when);
  const year_month_day date{day};
  const std::chrono::hh_mm_ss clock{when - day};
  return Formatted("%04d-%02u-%02uT%02ld:%02ld:%02ldZ", static_cast<int>(date.year()),
                   static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                   static_cast<long>(clock.hours().count()),
                   static_cast<long>(clock.minutes().count()),
                   static_cast<long>(clock.seconds().count()));
}

std::string TimeText(Seconds when, Random& random) {
  std::string text = IsoTimeText(when);
  switch (random.Below(3)) {
    case 0:
      return text;
    case 1:
      // Index 10 is the T, and cutting at 19 drops the Z.
      text[10] = ' ';
      return text.substr(0, 19);
    default:
      return text.substr(17, 2) == "00" ? text.substr(0, 16) + "Z" : text;
  }
}

std::string RandomTimeText(Random& random) {
  std::string text = TimeText(RandomSecond(random), random);
  // Position 19 is just after the seconds, before the Z if there is one. The form without seconds
  // has 17 characters and is left alone.
  if (text.size() >= 19 && random.OneIn(6)) {
    text.insert(19, "." + std::to_string(random.Below(10)));
  }
  return text;
}

std::string DateText(sys_days day) {
  const year_month_day date{day};
  return Formatted("%04d-%02u-%02u", static_cast<int>(date.year()),
                   static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
}

}  // namespace sextaro::testing
