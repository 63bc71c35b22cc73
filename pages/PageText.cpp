/*
 * Sets times, angles and table cells as text of fixed width, so that they line up in columns.
 * Small writers turn a number, or its absence, into a string, and AddTableHalf joins such strings
 * into the rows of half a twilight table. Centered and SideBySide place finished text, measuring
 * it in characters because the printed marks take several bytes each. No state is kept between
 * calls.
 */
#include "pages/PageText.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "almanac/Calendar.h"
#include "angles/AngleWriter.h"

namespace sextaro::pages {

const CellMarks kTextMarks{"[   ]", "#####", "//// "};
// Four glyphs and a blank fill five columns, as "08 23" does, though in UTF-8 they take thirteen
// bytes.
const CellMarks kPrintMarks{"\u2610\u2610\u2610\u2610 ", "\u2588\u2588\u2588\u2588 ", "//// "};

namespace {

std::size_t Columns(const std::string& utf8) {
  // Every byte that does not continue a character starts one.
  return static_cast<std::size_t>(
      std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

}  // namespace

std::string ClockMinutes(std::optional<double> hours) {
  if (!hours) return "-- --";
  // Rounding the whole time before splitting it lets the minutes carry: 8.995 h is 539.7, so 540
  // minutes, and prints "09 00", not "08 60".
  const long minutes = std::lround(*hours * 60);
  char text[48];
  std::snprintf(text, sizeof text, "%02ld %02ld", minutes / 60, minutes % 60);
  return text;
}

std::string ClockTenths(std::optional<double> hours) {
  if (!hours) return "-- --.-";
  // There are 600 tenths of a minute in an hour: 15.29 h gives 9174, which splits into 15 h, 17
  // min and 4 tenths.
  const long tenths = std::lround(*hours * 600);
  char text[48];
  std::snprintf(text, sizeof text, "%02ld %02ld.%ld", tenths / 600, tenths % 600 / 10, tenths % 10);
  return text;
}

std::string MinutesSeconds(double seconds) {
  const long whole = std::lround(std::abs(seconds));
  char text[48];
  std::snprintf(text, sizeof text, "%02ld %02ld", whole / 60, whole % 60);
  return text;
}

std::string CellText(const TableCell& cell, const CellMarks& marks) {
  switch (cell.Kind) {
    case CellKind::Time:
      return ClockMinutes(cell.Hours);
    case CellKind::AboveAllDay:
      return marks.Above;
    case CellKind::BelowAllDay:
      return marks.Below;
    case CellKind::AllNight:
      return marks.AllNight;
    case CellKind::None:
      break;
  }
  return "-- --";
}

std::string LatitudeText(int latDeg) {
  char text[48];
  // Three columns, as wide as "N72", so that the equator's row stays aligned.
  if (latDeg == 0) return " 0 ";
  std::snprintf(text, sizeof text, "%c%02d", latDeg > 0 ? 'N' : 'S', std::abs(latDeg));
  return text;
}

void AddTableHalf(std::vector<std::string>& lines, const Opening& opening, bool morning,
                  const TableHalfStyle& style) {
  lines.push_back(morning ? style.MorningHeading : style.EveningHeading);
  std::string days = morning ? style.MorningDays : style.EveningDays;
  for (int d = 0; d < kOpeningDays; ++d) {
    char day[48];
    std::snprintf(day, sizeof day, style.DayFormat, almanac::DayAfter(opening.First, d).Day);
    days += day;
  }
  lines.push_back(days);
  for (const LatitudeRow& row : opening.Table) {
    std::string line = LatitudeText(row.LatDeg) + "  ";
    // Each half runs in the order of the events, towards sunrise in the morning and away from
    // sunset in the evening. Both arrays need the same length, or the conditional in the loop
    // below could not choose between them.
    const TableCell* dawn[3] = {&row.NauticalDawn, &row.CivilDawn, &row.Sunrise};
    const TableCell* dusk[3] = {&row.Sunset, &row.CivilDusk, &row.NauticalDusk};
    for (const TableCell* cell : morning ? dawn : dusk)
      line += style.SunGap + CellText(*cell, style.Marks);
    line += "  ";
    for (const TableCell& cell : morning ? row.Moonrise : row.Moonset)
      line += " " + CellText(cell, style.Marks);
    lines.push_back(line);
  }
}

std::string StarEntry(const almanac::StarDay& star) {
  char number[48];
  std::snprintf(number, sizeof number, "%2d ", star.Number);
  std::string name = star.Name;
  // Pads a short name and cuts a long one, counting bytes, so the columns after it hold for ASCII
  // names.
  name.resize(15, ' ');
  return number + name + "  " + angles::HourAngleColumns(star.ShaDeg) + " " +
         angles::DecColumns(star.DecDeg);
}

std::string PlaceColumns(const almanac::HourPlace& p) {
  return angles::HourAngleColumns(p.GhaDeg) + " " + angles::DecColumns(p.DecDeg);
}

std::string UpperCase(std::string name) {
  // toupper is undefined for a negative char, hence the cast to unsigned first.
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

std::string Centered(const std::string& text, std::size_t width) {
  const std::size_t size = Columns(text);
  // An odd blank goes to the right: "VENUS" in 10 columns gets 2 before and 3 after. Text wider
  // than the width is returned whole.
  const std::size_t left = size < width ? (width - size) / 2 : 0;
  std::string out = std::string(left, ' ') + text;
  if (left + size < width) out += std::string(width - left - size, ' ');
  return out;
}

void TrimRight(std::vector<std::string>& lines) {
  // For a line of blanks the search gives npos, and npos + 1 wraps to 0, so the whole line is
  // erased.
  for (std::string& line : lines) line.erase(line.find_last_not_of(' ') + 1);
}

std::vector<std::string> SideBySide(const std::vector<std::string>& left, std::size_t width,
                                    const std::vector<std::string>& right) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < std::max(left.size(), right.size()); ++i) {
    std::string line = i < left.size() ? left[i] : "";
    if (i < right.size()) {
      const std::size_t size = Columns(line);
      // A left line already wider than the column is not cut; it pushes the right one along.
      if (size < width) line += std::string(width - size, ' ');
      line += right[i];
    }
    lines.push_back(line);
  }
  TrimRight(lines);
  return lines;
}

}  // namespace sextaro::pages
