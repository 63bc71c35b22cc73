// The pieces the opening's pages are written in: times of day as the almanac
// prints them, the cells of the twilight table, the stars' entries.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "almanac/DailyPage.h"
#include "pages/Opening.h"

namespace sextaro::pages {

// What stands for a bar and for all-night twilight: plain ASCII in text
// files, the printed glyphs on paper.
struct CellMarks {
  std::string Above;     // five columns
  std::string Below;     // five columns
  std::string AllNight;  // five columns
};
extern const CellMarks kTextMarks;
extern const CellMarks kPrintMarks;

// "08 23": hours and minutes, rounded to the minute; "-- --" for none.
std::string ClockMinutes(std::optional<double> hours);
// "15 17.4": to the tenth of a minute, as Aries' Mer. Pass.
std::string ClockTenths(std::optional<double> hours);
// "03 54": the size of an equation of time in minutes and seconds.
std::string MinutesSeconds(double seconds);
// A cell of the table in five columns.
std::string CellText(const TableCell& cell, const CellMarks& marks);
// "N72", " 0 ", "S60"
std::string LatitudeText(int latDeg);
// "49 Vega              80 44.6 N38 46.9"
std::string StarEntry(const almanac::StarDay& star);
// "317 55.5 N23 58.3"
std::string PlaceColumns(const almanac::HourPlace& p);
// The separator of the pages' columns, and the width of a GHA and Dec.
inline constexpr const char* kColumnGap = " | ";
inline constexpr std::size_t kPlaceColumns = 17;  // "151 33.2 N23 58.3"

// How a half of the twilight table is set (the morning's columns or the
// evening's): the heading and the days' line begin with the half's texts,
// each day of the month is written with DayFormat, and SunGap goes before
// each of the Sun's cells.
struct TableHalfStyle {
  const char* MorningHeading;
  const char* EveningHeading;
  const char* MorningDays;
  const char* EveningDays;
  const char* DayFormat;  // printf's, of an int
  const char* SunGap;
  const CellMarks& Marks;
};
// The half's heading, its days and a line per latitude of the table.
void AddTableHalf(std::vector<std::string>& lines, const Opening& opening, bool morning,
                  const TableHalfStyle& style);

// "VENUS"
std::string UpperCase(std::string name);
// `text` in the middle of `width` columns.
std::string Centered(const std::string& text, std::size_t width);
// The lines with their trailing blanks taken off.
void TrimRight(std::vector<std::string>& lines);
// The two side by side: `left` padded to `width` columns, then `right`.
std::vector<std::string> SideBySide(const std::vector<std::string>& left, std::size_t width,
                                    const std::vector<std::string>& right);

}  // namespace sextaro::pages
