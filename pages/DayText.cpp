/*
 * Lays out one day of the almanac, and apart from it the stars and twilight of an opening, as
 * lines of plain text. DayPageText stacks two blocks of 24 hourly rows, Aries with the first three
 * planets and then the fourth planet with the Sun and the Moon, and ends with notes on the
 * symbols. OpeningTextLines sets the stars two to a line above the twilight table. Headings, rows
 * and footers are built separately, so their widths must agree for the columns to line up.
 */
#include "pages/DayText.h"

#include <cstdio>

#include "almanac/Calendar.h"
#include "angles/AngleWriter.h"
#include "pages/PageText.h"

namespace sextaro::pages {
namespace {

using angles::DecColumns;
using angles::HourAngleColumns;
using angles::Tenths;

const std::string kGap = kColumnGap;
constexpr std::size_t kPlace = kPlaceColumns;

// With v 1.2, d 0.5 and magnitude -3.9 this gives "v 1.2 d+0.5 m-3.9", 17 characters, as many as
// in PlanetPassage's example, so both stand squarely under the planet's hours. The widths are
// minimums: a d of 10.0 would push the rest one column right.
std::string PlanetFooter(const almanac::PlanetDay& p) {
  return "v" + Tenths("%4.1f", p.VArcmin) + " d" + Tenths("%+4.1f", p.DArcmin) + " m" +
         Tenths("%+4.1f", p.Magnitude);
}

// "317 55.5 MP 14 48": the SHA at 0h and the meridian passage.
std::string PlanetPassage(const almanac::PlanetDay& p) {
  return HourAngleColumns(p.ShaDeg) + " MP " + ClockMinutes(p.MerPassH);
}

// Three characters for hours 0 to 23, the width of "UT " and " h " in the headings and of the
// blank start of the right block's footers.
std::string HourNumber(std::size_t h) {
  char number[48];
  std::snprintf(number, sizeof number, "%2zu ", h);
  return number;
}

// Takes the planets at indexes 0 to 2. AddRightBlock takes index 3 under a heading that says
// SATURN outright, so page.Planets must keep Saturn fourth.
void AddLeftBlock(std::vector<std::string>& lines, const almanac::DailyPage& page) {
  std::string names = "UT " + Centered("ARIES", 8);
  std::string columns = " h " + Centered("GHA", 8);
  for (std::size_t p = 0; p < 3; ++p) {
    names += kGap + Centered(UpperCase(page.Planets[p].Name), kPlace);
    columns += kGap + Centered("GHA       Dec", kPlace);
  }
  lines.push_back(names);
  lines.push_back(columns);
  for (std::size_t h = 0; h < 24; ++h) {
    std::string row = HourNumber(h) + HourAngleColumns(page.GhaAriesDeg[h]);
    for (std::size_t p = 0; p < 3; ++p) row += kGap + PlaceColumns(page.Planets[p].Hours[h]);
    lines.push_back(row);
  }
  // 11 is the 3 characters of the hour and the 8 of the Aries column, so the first planet's footer
  // starts where its hours do.
  std::string footer(11, ' ');
  std::string passages = "MP" + ClockTenths(page.AriesMerPassH).insert(0, 2, ' ');
  // Pads a short text and cuts a long one to the same 11 characters, which keeps the passages
  // under their planets.
  passages.resize(11, ' ');
  for (std::size_t p = 0; p < 3; ++p) {
    footer += kGap + PlanetFooter(page.Planets[p]);
    passages += kGap + PlanetPassage(page.Planets[p]);
  }
  lines.push_back(footer);
  lines.push_back(passages);
}

void AddRightBlock(std::vector<std::string>& lines, const almanac::DailyPage& page,
                   const MoonDay& moon) {
  lines.push_back("UT " + Centered("SATURN", kPlace) + kGap + Centered("SUN", kPlace) + kGap +
                  Centered("MOON", 34));
  // The Moon's 34 columns hold five fields with a space between each: 8 for GHA, 4 for v, 5 for d
  // and 4 for HP, with the 4 spaces, leave 9 for the declination.
  lines.push_back(" h " + Centered("GHA       Dec", kPlace) + kGap +
                  Centered("GHA       Dec", kPlace) + kGap + "  GHA      v     Dec      d    HP");
  for (std::size_t h = 0; h < 24; ++h) {
    const almanac::MoonHour& m = page.Moon[h];
    lines.push_back(HourNumber(h) + PlaceColumns(page.Planets[3].Hours[h]) + kGap +
                    PlaceColumns({page.SunTabulatedGhaDeg[h], page.Sun[h].DecDeg}) + kGap +
                    HourAngleColumns(m.GhaDeg) + " " + Tenths("%4.1f", m.VArcmin) + " " +
                    DecColumns(m.DecDeg) + " " + Tenths("%+5.1f", m.DArcmin) + " " +
                    Tenths("%4.1f", m.HpArcmin));
  }
  lines.push_back(
      "   " + PlanetFooter(page.Planets[3]) + kGap +
      Centered("SD " + Tenths("%.1f", page.SunSdArcmin) + "  d " + Tenths("%+.1f", page.SunDArcmin),
               kPlace) +
      kGap + Centered("SD " + Tenths("%.1f", page.MoonSdArcmin), 34));
  lines.push_back("   " + PlanetPassage(page.Planets[3]));
  lines.push_back("");
  lines.push_back("Sun:  Eqn. of Time 00h " + MinutesSeconds(page.EquationOfTime0hS) + "  12h " +
                  MinutesSeconds(page.EquationOfTime12hS) + "  Mer. Pass. " +
                  ClockMinutes(page.SunMerPassH));
  char age[48];
  // Both figures are rounded to whole numbers: an age of 7.4 days and a phase of 49.6 per cent
  // print as "  Age  7  Phase  50%".
  std::snprintf(age, sizeof age, "  Age %2.0f  Phase %3.0f%%", moon.AgeDays, moon.PhasePercent);
  lines.push_back("Moon: Mer. Pass. upper " + ClockMinutes(page.MoonUpperPassH) + "  lower " +
                  ClockMinutes(page.MoonLowerPassH) + age);
}

// The twilight table in a text file: ASCII marks, narrow columns.
const TableHalfStyle kTableHalf{"Lat     Twilight  Sun-        Moonrise",
                                "Lat   Sun-    Twilight         Moonset",
                                "      Naut  Civil rise    ",
                                "      set   Civil Naut    ",
                                "  %2d  ",
                                " ",
                                kTextMarks};

}  // namespace

std::string OpeningTitle(const Opening& opening) {
  // The third day, two after the first; the calendar does the stepping, so the day numbers start
  // again at a month's end.
  const almanac::CalendarTime last = almanac::DayAfter(opening.First, kOpeningDays - 1);
  std::string title = almanac::LongDateText(opening.First);
  title = title.substr(0, title.find(' ', title.find(' ') + 1));  // "2021 January"
  title += " " + std::to_string(opening.First.Day) + ", " +
           std::to_string(almanac::DayAfter(opening.First, 1).Day) + ", ";
  if (last.Month != opening.First.Month) {
    std::string month = almanac::LongDateText(last);
    const std::size_t space = month.find(' ');
    title += month.substr(space + 1, month.find(' ', space + 1) - space - 1) + " ";
  }
  return title + std::to_string(last.Day);
}

DayText DayPageText(const almanac::DailyPage& page, const MoonDay& moon) {
  DayText text{almanac::LongDateText(page.Date) + "  (UT = UT1)", {}};
  AddLeftBlock(text.Lines, page);
  text.Lines.push_back("");
  AddRightBlock(text.Lines, page, moon);
  text.Lines.push_back("");
  text.Lines.push_back("v: the hourly GHA change less 15 deg (planets) or 14 deg 19.0' (Moon); d:");
  text.Lines.push_back("the hourly change of Dec, + northward; m: magnitude at 12h; SD, HP in");
  text.Lines.push_back("arc-minutes; MP: the meridian passage at Greenwich, after the SHA at 0h.");
  // Runs last, once both blocks and the notes are in, so the code above can pad its columns
  // freely.
  TrimRight(text.Lines);
  return text;
}

std::vector<std::string> OpeningTextLines(const Opening& opening) {
  std::vector<std::string> lines;
  // The middle day is worked even when it was not asked for, so these headings do not depend on
  // opening.Pages.
  const std::string middle = almanac::LongDateText(opening.Middle.Date);
  lines.push_back("STARS on " + middle + ", at 12h");
  lines.push_back("No. Name               SHA      Dec    | No. Name               SHA      Dec");
  const std::size_t half = (opening.Stars.size() + 1) / 2;
  for (std::size_t i = 0; i < half; ++i)
    lines.push_back(StarEntry(opening.Stars[i]) + (i + half < opening.Stars.size()
                                                       ? kGap + StarEntry(opening.Stars[i + half])
                                                       : ""));
  lines.push_back("");
  lines.push_back("TWILIGHT, SUNRISE, SUNSET on " + middle + "; MOONRISE, MOONSET");
  lines.push_back("in UT on the Greenwich meridian (local mean time on any meridian)");
  AddTableHalf(lines, opening, true, kTableHalf);
  lines.push_back("");
  AddTableHalf(lines, opening, false, kTableHalf);
  lines.push_back("");
  lines.push_back("[   ] stays above the horizon all day; ##### stays below; //// twilight all");
  lines.push_back("night; -- -- no such event (nor the next day's to carry: past 2100 none is");
  lines.push_back("worked); a time past 24 h is the next day's. Eqn. of Time unsigned, as");
  lines.push_back("printed: Mer. Pass. before 12 00 when the true Sun is ahead of the mean Sun.");
  TrimRight(lines);
  return lines;
}

}  // namespace sextaro::pages
