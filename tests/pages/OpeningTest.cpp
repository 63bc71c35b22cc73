// The opening against the Nautical Almanac's printed page for 2021 January
// 1, 2, 3 (the shared reference's section D, read from a photograph of the
// page), and the run of the year's openings.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "almanac/Calendar.h"
#include "pages/Opening.h"
#include "pages/PageText.h"

namespace sextaro::pages {
namespace {

using nlohmann::json;

// Both dates are included, so the same date twice gives the one opening that holds it. The
// openings are copied into a vector so that a test can count and index them.
std::vector<Opening> OpeningsOf(const char* first, const char* last) {
  std::vector<Opening> openings;
  ForEachOpening(almanac::DaysFrom(almanac::ParseDate(first), almanac::ParseDate(last)),
                 [&](const Opening& o) { openings.push_back(o); });
  return openings;
}

// "08 23" as the reference types it, "08:23"; the bars and //// by name.
std::string Printed(const TableCell& cell) {
  switch (cell.Kind) {
    case CellKind::Time: {
      std::string text = ClockMinutes(cell.Hours);
      // ClockMinutes puts a blank between hours and minutes; index 2 is that blank.
      text[2] = ':';
      return text;
    }
    case CellKind::BelowAllDay:
      return "black bar";
    case CellKind::AllNight:
      return "////";
    // No reference value reads "other", so a cell of an unexpected kind fails its comparison and
    // shows in the message.
    default:
      return "other";
  }
}

TEST(Opening, January2021AsPrinted) {
  std::ifstream file(SEXTARO_PUBLISHED_JSON);
  ASSERT_TRUE(file) << SEXTARO_PUBLISHED_JSON;
  const json rows = json::parse(file)["D"];
  // Any day of the opening gives the same table, of its middle day.
  const std::vector<Opening> openings = OpeningsOf("2021-01-03", "2021-01-03");
  ASSERT_EQ(openings.size(), 1u);
  const Opening& o = openings[0];
  EXPECT_EQ(almanac::DateText(o.First), "2021-01-01");
  // The range asked for holds the 3rd alone, so there is one page, though the opening still starts
  // on the 1st and its table is whole.
  ASSERT_EQ(o.Pages.size(), 1u);
  ASSERT_EQ(o.Table.size(), kTableLatitudesDeg.size());
  int compared = 0;
  for (const json& row : rows) {
    // A row without a latitude holds the Sun and Moon figures, not a line of the table.
    if (!row.contains("lat_deg")) {
      // Day 2's Sun and Moon: 03 54, 04 08, 12 04; 02 37, 15 03; 19, 88%.
      const almanac::DailyPage& day = o.Middle;
      EXPECT_EQ(MinutesSeconds(day.EquationOfTime0hS), row["sun_eqn_of_time_00h_ms"]);
      EXPECT_EQ(MinutesSeconds(day.EquationOfTime12hS), row["sun_eqn_of_time_12h_ms"]);
      // The minutes and seconds are compared as text without a sign, so the sign needs a check of
      // its own.
      EXPECT_LT(day.EquationOfTime12hS, 0) << "the Sun passes after 12h in January";
      EXPECT_EQ(ClockMinutes(day.SunMerPassH), row["sun_mer_pass_hm"]);
      EXPECT_EQ(ClockMinutes(day.MoonUpperPassH), row["moon_mer_pass_upper_hm"]);
      EXPECT_EQ(ClockMinutes(day.MoonLowerPassH), row["moon_mer_pass_lower_hm"]);
      // Index 1 is the middle day, the 2nd. The page gives whole days and whole percent, hence the
      // rounding.
      EXPECT_EQ(std::lround(o.MoonDays[1].AgeDays), row["moon_age_days"].get<int>());
      EXPECT_EQ(std::lround(o.MoonDays[1].PhasePercent), row["moon_phase_percent"].get<int>());
      compared += 7;
      continue;
    }
    const int lat = row["lat_deg"].get<int>() * (row["lat_ns"] == "S" ? -1 : 1);
    const LatitudeRow* line = nullptr;
    // An unknown latitude leaves the pointer null, and the ASSERT below stops the test before it
    // is dereferenced.
    for (const LatitudeRow& r : o.Table)
      if (r.LatDeg == lat) line = &r;
    ASSERT_NE(line, nullptr) << lat;
    // A key the row lacks means that the event does not happen that day, so the name of the
    // expected symbol takes the place of a time.
    const auto want = [&](const char* key, const char* absent) {
      return row.contains(key) ? row[key].get<std::string>() : std::string(absent);
    };
    // Nautical twilight can be absent for two reasons, and the row's flag tells them apart. For
    // the other columns an absent time is taken as the black bar.
    const char* nautical = row.value("nautical_twilight_all_night", false) ? "////" : "black bar";
    EXPECT_EQ(Printed(line->NauticalDawn), want("nautical_twilight_begin", nautical)) << lat;
    EXPECT_EQ(Printed(line->CivilDawn), want("civil_twilight_begin", "black bar")) << lat;
    EXPECT_EQ(Printed(line->Sunrise), want("sunrise", "black bar")) << lat;
    EXPECT_EQ(Printed(line->Sunset), want("sunset", "black bar")) << lat;
    EXPECT_EQ(Printed(line->CivilDusk), want("civil_twilight_end", "black bar")) << lat;
    EXPECT_EQ(Printed(line->NauticalDusk), want("nautical_twilight_end", nautical)) << lat;
    compared += 6;
  }
  // Sixteen latitudes of six times each and the seven Sun and Moon figures make 103. The exact
  // count makes a reference with rows missing fail instead of passing with less compared.
  EXPECT_EQ(compared, 16 * 6 + 7);
}

TEST(Opening, RunsInThreesFromEachNewYear) {
  struct Case {
    const char* Day;
    const char* Start;
  };
  // Counting from 0 at 1 January, an opening starts on a multiple of 3. 31 December is day 364 in
  // 2021, so its opening starts on day 363, the 30th; in the leap year 2024 it is day 365, and day
  // 363 is the 29th.
  const Case cases[] = {{"2021-01-03", "2021-01-01"},
                        {"2021-01-04", "2021-01-04"},
                        {"2021-12-31", "2021-12-30"},
                        {"2024-12-31", "2024-12-29"},
                        {"2100-12-31", "2100-12-30"}};
  for (const Case& c : cases)
    EXPECT_EQ(almanac::DateText(OpeningStart(almanac::ParseDate(c.Day))), c.Start) << c.Day;

  // New year's day after a year's last opening opens the next year, once.
  const std::vector<Opening> turn = OpeningsOf("2021-12-30", "2022-01-01");
  ASSERT_EQ(turn.size(), 2u);
  // The 30th and 31st are left for the year's last opening, which does not borrow 1 January to
  // make three.
  ASSERT_EQ(turn[0].Pages.size(), 2u);
  ASSERT_EQ(turn[1].Pages.size(), 1u);
  EXPECT_EQ(almanac::DateText(turn[1].Pages[0].Date), "2022-01-01");
  // Its third day falls after the years: its moonrise is left out, not made up.
  const std::vector<Opening> last = OpeningsOf("2100-12-31", "2100-12-31");
  ASSERT_EQ(last.size(), 1u);
  // Days count from 0: the opening starts on 30 December, so day 2 would be 1 January 2101. The
  // middle day is still the 31st, and the table can be made for it.
  EXPECT_FALSE(last[0].HasDay(2));
  EXPECT_EQ(last[0].Table[0].Moonrise[2].Kind, CellKind::None);
  EXPECT_EQ(almanac::DateText(last[0].Middle.Date), "2100-12-31");
  EXPECT_EQ(last[0].Stars.size(), 57u);
  EXPECT_EQ(last[0].Stars.front().Name, "Acamar");
}

}  // namespace
}  // namespace sextaro::pages
