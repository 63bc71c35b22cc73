// The daily pages take their hours from fits over a few days: they must
// give what the full theories give, to far below the printed 0.1'.
#include <gtest/gtest.h>

#include <cmath>

#include "almanac/Almanac.h"
#include "almanac/DailyPage.h"
#include "tests/almanac/AngleDifference.h"

namespace sextaro::almanac {
namespace {

constexpr double kWithinArcmin = 0.001;

void ExpectSame(const char* what, const std::string& body, int day, std::size_t hour,
                double pageDeg, double directDeg) {
  EXPECT_LT(std::abs(ArcminDifference(pageDeg, directDeg)), kWithinArcmin)
      << body << " " << what << " day " << day << " " << hour << "h: want " << directDeg << " got "
      << pageDeg;
}

std::vector<DailyPage> PagesFrom(const char* first, const char* last) {
  std::vector<DailyPage> pages;
  ForEachDailyPage(DaysFrom(ParseDate(first), ParseDate(last)),
                   [&](const DailyPage& page) { pages.push_back(page); });
  return pages;
}

TEST(DailyPages, AgreeWithThePlacesHourByHour) {
  // 34 days: the fits' spans (8 and 32 days) start and end inside.
  const std::vector<DailyPage> pages = PagesFrom("2024-02-20", "2024-03-24");
  ASSERT_EQ(pages.size(), 34u);
  EXPECT_EQ(pages[9].Date.Month * 100 + pages[9].Date.Day, 229);  // a leap day
  const auto bodies = Bodies();
  for (int day : {0, 7, 8, 31, 32, 33}) {
    const DailyPage& page = pages[static_cast<std::size_t>(day)];
    for (std::size_t hour : {0u, 7u, 12u, 23u}) {
      CalendarTime t = page.Date;
      t.Hour = static_cast<int>(hour);
      const Instant at = InstantOf(t);
      ExpectSame("GHA Aries", "", day, hour, page.GhaAriesDeg[hour], GhaAries(at));
      const Place sun = PlaceOf(bodies[0], at);
      ExpectSame("GHA", "Sun", day, hour, page.Sun[hour].GhaDeg, sun.GhaDeg);
      ExpectSame("Dec", "Sun", day, hour, page.Sun[hour].DecDeg, sun.DecDeg);
      const Place moon = PlaceOf(bodies[1], at);
      const MoonHour& m = page.Moon[hour];
      ExpectSame("GHA", "Moon", day, hour, m.GhaDeg, moon.GhaDeg);
      ExpectSame("Dec", "Moon", day, hour, m.DecDeg, moon.DecDeg);
      EXPECT_NEAR(m.VArcmin, *moon.VArcmin, kWithinArcmin) << "Moon v day " << day << " " << hour;
      EXPECT_NEAR(m.DArcmin, *moon.DArcmin, kWithinArcmin) << "Moon d day " << day << " " << hour;
      EXPECT_NEAR(m.HpArcmin, *moon.HpArcmin, kWithinArcmin) << "Moon HP day " << day;
      for (std::size_t p = 0; p < 4; ++p) {
        const Place planet = PlaceOf(bodies[2 + p], at);
        ExpectSame("GHA", bodies[2 + p].Name, day, hour, page.Planets[p].Hours[hour].GhaDeg,
                   planet.GhaDeg);
        ExpectSame("Dec", bodies[2 + p].Name, day, hour, page.Planets[p].Hours[hour].DecDeg,
                   planet.DecDeg);
        if (hour == 12) {
          EXPECT_NEAR(page.Planets[p].Magnitude, *planet.Magnitude, 0.01) << bodies[2 + p].Name;
          // The day's mean hourly v and d against the hour's own.
          EXPECT_NEAR(page.Planets[p].VArcmin, *planet.VArcmin, 0.05) << bodies[2 + p].Name;
          EXPECT_NEAR(page.Planets[p].DArcmin, *planet.DArcmin, 0.05) << bodies[2 + p].Name;
        }
      }
      if (hour == 12) {
        EXPECT_NEAR(page.SunSdArcmin, *sun.SdArcmin, 0.001);
        EXPECT_NEAR(page.MoonSdArcmin, *moon.SdArcmin, 0.001);
        ASSERT_EQ(page.Stars.size(), 58u);
        for (std::size_t s = 0; s < page.Stars.size(); ++s) {
          const Place star = PlaceOf(bodies[6 + s], at);
          EXPECT_EQ(page.Stars[s].Name, bodies[6 + s].Name);
          ExpectSame("SHA", page.Stars[s].Name, day, hour, page.Stars[s].ShaDeg, *star.ShaDeg);
          ExpectSame("Dec", page.Stars[s].Name, day, hour, page.Stars[s].DecDeg, star.DecDeg);
        }
      }
    }
  }
}

// The almanac tabulates the Sun's GHA with half the hour's excess over 15°
// added, so that the increments table's 15° an hour needs no v; these are
// hours where the true GHA rounds to another tenth than the printed one
// (Nautical Almanac 2025, as the shared reference's section A types it).
TEST(DailyPages, TabulateTheSunsGhaAsTheAlmanacPrintsIt) {
  struct Case {
    const char* Day;
    std::size_t Hour;
    double PrintedDeg;
    double PrintedMin;
  };
  const Case cases[] = {{"2025-01-04", 5, 253, 45.9},
                        {"2025-01-09", 3, 223, 14.0},
                        {"2025-01-19", 23, 162, 16.3},
                        {"2025-03-15", 8, 297, 47.2}};
  for (const Case& c : cases) {
    const DailyPage page = PagesFrom(c.Day, c.Day)[0];
    const double printedDeg = c.PrintedDeg + c.PrintedMin / 60;
    EXPECT_LT(std::abs(ArcminDifference(page.SunTabulatedGhaDeg[c.Hour], printedDeg)), 0.05)
        << c.Day << " " << c.Hour << "h";
    EXPECT_GT(std::abs(ArcminDifference(page.Sun[c.Hour].GhaDeg, printedDeg)), 0.05)
        << "the true GHA stays as it is beside it";
  }
}

TEST(DailyPages, RefuseARangeTheWrongWayOrOutOfYears) {
  EXPECT_THROW(DaysFrom(ParseDate("2026-01-02"), ParseDate("2026-01-01")), TimeError);
  EXPECT_THROW(DaysFrom({1899, 12, 31}, {1900, 1, 1}), TimeError);
  EXPECT_THROW(DaysFrom({2100, 12, 31}, {2101, 1, 1}), TimeError);
  EXPECT_EQ(PagesFrom("2100-12-31", "2100-12-31").size(), 1u);
}

}  // namespace
}  // namespace sextaro::almanac
