// The Nautical Almanac's opening: three days on two facing pages. The
// left-hand page holds Aries, the planets and the 57 stars; the right-hand
// page the Sun, the Moon and the table of twilight, sunrise, sunset,
// moonrise and moonset at the almanac's latitudes on the Greenwich meridian
// (local mean time there is UT). The year's openings run in threes from
// 1 January; the stars and the twilight are given for the middle day.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "almanac/DailyPage.h"
#include "almanac/Time.h"
#include "pages/MoonPhase.h"

namespace sextaro::pages {

inline constexpr int kOpeningDays = 3;

// The latitudes of the almanac's table, north positive.
inline constexpr std::array<int, 31> kTableLatitudesDeg = {
    72, 70, 68, 66,  64,  62,  60,  58,  56,  54,  52,  50,  45,  40,  35, 30,
    20, 10, 0,  -10, -20, -30, -35, -40, -45, -50, -52, -54, -56, -58, -60};

// A cell of the table: a time, or what the almanac prints where there is
// none.
enum class CellKind {
  Time,
  AboveAllDay,  // the body stays up: an open bar
  BelowAllDay,  // it stays down: a black bar
  AllNight,     // the twilight lasts all night: ////
  None,         // no such event on the day (and none to carry from the next)
};

struct TableCell {
  CellKind Kind = CellKind::None;
  double Hours = 0;  // UT; 24 and over for the next day's moonrise or moonset
};

struct LatitudeRow {
  int LatDeg = 0;
  TableCell NauticalDawn, CivilDawn, Sunrise, Sunset, CivilDusk, NauticalDusk;
  std::array<TableCell, kOpeningDays> Moonrise, Moonset;
};

struct Opening {
  almanac::CalendarTime First;                   // the opening's first day
  std::vector<almanac::DailyPage> Pages;         // the days asked for, in order
  almanac::DailyPage Middle;                     // the middle day's, asked for or not
  std::array<MoonDay, kOpeningDays> MoonDays{};  // of the opening's three days
  std::vector<almanac::StarDay> Stars;           // the middle day's 57, alphabetical
  std::vector<LatitudeRow> Table;                // the middle day's, 72N to 60S
  bool HasDay(int index) const;                  // the opening's day `index` is in the years
};

// The first day of the almanac's opening that holds `day`.
almanac::CalendarTime OpeningStart(const almanac::CalendarTime& day);

// The openings that hold the days of the range, each with those of its days
// that the range holds, one at a time.
void ForEachOpening(const almanac::DayRange& days, const std::function<void(const Opening&)>& take);

}  // namespace sextaro::pages
