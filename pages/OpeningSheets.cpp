/*
 * Composes the two facing pages of an opening, each as a running head, headings and lines in which
 * a block of hourly rows stands beside a second block. The left page sets Aries and the planets
 * beside the stars, the right page the Sun and the Moon beside the twilight table and a summary of
 * each day. Hourly rows cover just the days asked for, in opening.Pages, while the stars and the
 * planets' v, d and magnitude come from the middle day. SideBySide joins the blocks at the width
 * of the left headings, so rows and headings must share their columns.
 */
#include "pages/OpeningSheets.h"

#include <cstdio>

#include "almanac/Calendar.h"
#include "angles/AngleWriter.h"
#include "pages/DayText.h"
#include "pages/PageText.h"

namespace sextaro::pages {
namespace {

using angles::DecColumns;
using angles::HourAngleColumns;
using angles::Tenths;

const std::string kGap = kColumnGap;
constexpr std::size_t kPlace = kPlaceColumns;
// Weekday's numbers, 1 Monday to 7 Sunday, less one.
constexpr const char* kWeekdays[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

// The day down the side of its first two hours, then the hour: "Fri 00",
// "  1 01", "    02".
std::string DayAndHour(const almanac::DailyPage& page, std::size_t h) {
  // Each branch writes six characters; with the space the callers add, they fill the seven columns
  // that "UT     " takes in the headings.
  char text[48];
  if (h == 0)
    std::snprintf(text, sizeof text, "%s %02zu", kWeekdays[almanac::Weekday(page.Date) - 1], h);
  else if (h == 1)
    std::snprintf(text, sizeof text, "%3d %02zu", page.Date.Day, h);
  else
    std::snprintf(text, sizeof text, "    %02zu", h);
  return text;
}

Sheet LeftPage(const Opening& opening, const std::string& title) {
  Sheet sheet;
  sheet.RunningHead = title + "  (UT = UT1)";
  std::string names = "UT     " + Centered("ARIES", 8);
  std::string columns = "       " + Centered("GHA", 8);
  // The magnitude is printed once, in the heading, from the middle day, as in "VENUS -3.9"; the
  // day text prints each day's own in the footer.
  for (const almanac::PlanetDay& p : opening.Middle.Planets) {
    names += kGap + Centered(UpperCase(p.Name) + Tenths(" %+.1f", p.Magnitude), kPlace);
    columns += kGap + Centered("GHA       Dec", kPlace);
  }
  sheet.Headings = {names + kGap + "   STARS",
                    columns + kGap + "   Name               SHA      Dec"};

  std::vector<std::string> hours;
  for (const almanac::DailyPage& page : opening.Pages) {
    for (std::size_t h = 0; h < 24; ++h) {
      std::string row = DayAndHour(page, h) + " " + HourAngleColumns(page.GhaAriesDeg[h]);
      for (const almanac::PlanetDay& p : page.Planets) row += kGap + PlaceColumns(p.Hours[h]);
      hours.push_back(row);
    }
    // A blank line closes each day, making 25 lines a day: a full opening has 75 before the
    // passage line.
    hours.push_back("");
  }
  const almanac::DailyPage& middle = opening.Middle;
  std::string passage = "Mer.Pass. " + ClockTenths(middle.AriesMerPassH);
  for (const almanac::PlanetDay& p : middle.Planets) {
    // The sign of d is dropped here, unlike in the day text; the hourly declinations show which
    // way the planet moves.
    passage += kGap + Centered("v" + Tenths("%4.1f", p.VArcmin) + "  d" +
                                   Tenths("%4.1f", std::abs(p.DArcmin)),
                               kPlace);
  }
  hours.push_back(passage);

  std::vector<std::string> stars;
  for (const almanac::StarDay& star : opening.Stars) stars.push_back(StarEntry(star));
  stars.push_back("");
  stars.push_back("                   SHA     Mer.Pass.");
  for (const almanac::PlanetDay& p : middle.Planets) {
    std::string name = "   " + p.Name;
    // Pads the indented name to 18 characters, so that each SHA starts in the same column whatever
    // the name's length.
    name.resize(18, ' ');
    stars.push_back(name + HourAngleColumns(p.ShaDeg) + "   " + ClockMinutes(p.MerPassH));
  }
  std::vector<std::string> gapped;
  for (const std::string& line : stars) gapped.push_back(kGap + line);
  // The width of the left block without the gap: the headings add kGap to a copy of names, and the
  // lines of the right block carry their own in front.
  const std::size_t width = names.size();
  sheet.Lines = SideBySide(hours, width, gapped);
  return sheet;
}

// The twilight table as on the right-hand page: the printed marks, wider.
const TableHalfStyle kTableHalf{"Lat.    Twilight      Sun-         Moonrise",
                                "Lat.   Sun-       Twilight           Moonset",
                                "       Naut.  Civil   rise   ",
                                "       set    Civil  Naut.  ",
                                " %3d  ",
                                "  ",
                                kPrintMarks};

Sheet RightPage(const Opening& opening, const std::string& title) {
  Sheet sheet;
  sheet.RunningHead = title + "  (UT = UT1)";
  const std::string names = "UT     " + Centered("SUN", kPlace) + kGap + Centered("MOON", 34);
  const std::string columns =
      "       " + Centered("GHA       Dec", kPlace) + kGap + "  GHA      v     Dec      d    HP";
  // Nothing follows the gap, because the twilight table's headings come with its style,
  // kTableHalf, and differ between its two halves.
  sheet.Headings = {names + kGap, columns + kGap};

  std::vector<std::string> hours;
  for (const almanac::DailyPage& page : opening.Pages) {
    for (std::size_t h = 0; h < 24; ++h) {
      const almanac::MoonHour& m = page.Moon[h];
      hours.push_back(DayAndHour(page, h) + " " +
                      PlaceColumns({page.SunTabulatedGhaDeg[h], page.Sun[h].DecDeg}) + kGap +
                      HourAngleColumns(m.GhaDeg) + " " + Tenths("%4.1f", m.VArcmin) + " " +
                      DecColumns(m.DecDeg) + " " + Tenths("%5.1f", std::abs(m.DArcmin)) + " " +
                      Tenths("%4.1f", m.HpArcmin));
    }
    hours.push_back("");
  }
  std::string moonSd = "SD";
  // One semidiameter for each day printed, five characters apiece: three days make 17 with the
  // "SD", well inside the Moon's 34 columns. The Sun's, below, is the middle day's alone.
  for (const almanac::DailyPage& page : opening.Pages) moonSd += Tenths(" %.1f", page.MoonSdArcmin);
  hours.push_back("       " +
                  Centered("SD " + Tenths("%.1f", opening.Middle.SunSdArcmin) + "  d " +
                               Tenths("%.1f", std::abs(opening.Middle.SunDArcmin)),
                           kPlace) +
                  kGap + Centered(moonSd, 34));

  std::vector<std::string> table;
  AddTableHalf(table, opening, true, kTableHalf);
  table.push_back("");
  AddTableHalf(table, opening, false, kTableHalf);
  table.push_back("");
  table.push_back("          SUN                          MOON");
  table.push_back("Day  Eqn. of Time   Mer.     Mer. Pass.     Age  Phase");
  table.push_back("     00h    12h     Pass.   Upper  Lower");
  for (const almanac::DailyPage& page : opening.Pages) {
    // Counted from the dates, not from the place in Pages: MoonDays runs from the opening's first
    // day, whereas Pages holds just the days asked for. If only the third day was asked for, it is
    // first in Pages but has index 2.
    const int index = almanac::DaysBetween(opening.First, page.Date);
    const MoonDay& moon = opening.MoonDays[static_cast<std::size_t>(index)];
    char line[96];
    // The strings behind the c_str() pointers are temporaries that last until this call ends, so
    // the line must be formatted within the one statement.
    std::snprintf(line, sizeof line, "%3d  %s  %s   %s   %s  %s   %3.0f  %3.0f%%", page.Date.Day,
                  MinutesSeconds(page.EquationOfTime0hS).c_str(),
                  MinutesSeconds(page.EquationOfTime12hS).c_str(),
                  ClockMinutes(page.SunMerPassH).c_str(), ClockMinutes(page.MoonUpperPassH).c_str(),
                  ClockMinutes(page.MoonLowerPassH).c_str(), moon.AgeDays, moon.PhasePercent);
    table.push_back(line);
  }
  std::vector<std::string> gapped;
  for (const std::string& line : table) gapped.push_back(kGap + line);
  sheet.Lines = SideBySide(hours, names.size(), gapped);
  return sheet;
}

}  // namespace

// The left page comes first. Both are made even when a single day was asked for; the hourly rows
// and the summary then cover that day alone.
std::vector<Sheet> OpeningSheets(const Opening& opening) {
  const std::string title = OpeningTitle(opening);
  return {LeftPage(opening, title), RightPage(opening, title)};
}

}  // namespace sextaro::pages
