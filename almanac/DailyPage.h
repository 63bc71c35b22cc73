// The Nautical Almanac's daily page: for each hour 0-23 UT of a day GHA
// Aries, GHA and Dec of the four planets and the Sun, GHA, v, Dec, d and HP
// of the Moon; the day's SD values, the planets' v, d and magnitudes; the
// stars' SHA and Dec; the Sun's equation of time and the meridian passages
// at Greenwich. Angles in degrees, SD, HP, v and d in arc-minutes, as in
// Almanac.h; times of day in hours of UT; the days are of UT1, as the
// almanac tabulates them.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "almanac/Time.h"

namespace sextaro::almanac {

struct HourPlace {
  double GhaDeg = 0;
  double DecDeg = 0;
};

struct MoonHour {
  double GhaDeg = 0;
  double VArcmin = 0;  // excess of the next hour's GHA change over 14°19.0'
  double DecDeg = 0;
  double DArcmin = 0;  // the next hour's change of Dec, north positive
  double HpArcmin = 0;
};

struct PlanetDay {
  std::string Name;
  std::array<HourPlace, 24> Hours;
  double VArcmin = 0;              // the day's mean hourly excess over 15°
  double DArcmin = 0;              // the day's mean hourly change of Dec
  double Magnitude = 0;            // at 12h
  double ShaDeg = 0;               // at 0h
  std::optional<double> MerPassH;  // the upper transit at Greenwich, if the day has one
};

struct StarDay {
  int Number = 0;  // the almanac's number, 1-57; 0 for Polaris, which has none
  std::string Name;
  double ShaDeg = 0;
  double DecDeg = 0;
  double Magnitude = 0;
};

struct DailyPage {
  CalendarTime Date;  // the day, at 0h
  std::array<double, 24> GhaAriesDeg{};
  std::optional<double> AriesMerPassH;
  std::array<PlanetDay, 4> Planets;  // Venus, Mars, Jupiter, Saturn
  std::array<HourPlace, 24> Sun;
  // The Sun's GHA as the almanac tabulates it: the true GHA plus half the
  // hour's excess over 15°, so that 15° an hour from the increments table
  // gives the GHA within the hour to the printed accuracy with no v.
  std::array<double, 24> SunTabulatedGhaDeg{};
  double SunSdArcmin = 0;  // at 12h
  double SunDArcmin = 0;   // the day's mean hourly change of Dec
  // Apparent less mean solar time at 0h and 12h, seconds: positive when the
  // Sun crosses the meridian before 12h.
  double EquationOfTime0hS = 0;
  double EquationOfTime12hS = 0;
  double SunMerPassH = 12;  // 12h less the equation of time at 12h
  std::array<MoonHour, 24> Moon;
  double MoonSdArcmin = 0;  // at 12h
  std::optional<double> MoonUpperPassH;
  std::optional<double> MoonLowerPassH;
  std::vector<StarDay> Stars;  // at 12h, in the almanac's order, Polaris last
};

// The days from `First` to `Last`, both included, Days of them.
struct DayRange {
  CalendarTime First;
  CalendarTime Last;
  int Days = 1;
};

// The range of those dates; throws TimeError for one the wrong way round or
// outside 1900-2100.
DayRange DaysFrom(const CalendarTime& first, const CalendarTime& last);

// Makes the page of each day of the range in turn and hands it to `take`:
// one page is held at a time, whatever the length of the range.
void ForEachDailyPage(const DayRange& days, const std::function<void(const DailyPage&)>& take);

}  // namespace sextaro::almanac
