// The day's events against the Nautical Almanac's printed page and against
// PyEphem (Debian's python3-ephem, run by the test), both to one minute.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "almanac/Almanac.h"
#include "plan/DayEvents.h"
#include "plan/ZoneTime.h"

namespace sextaro::plan {
namespace {

almanac::Instant At(const std::string& text) {
  return almanac::InstantOf(almanac::ParseTime(text));
}

double SecondsFrom(const almanac::Instant& start, const almanac::Instant& t) {
  return fix::HoursBetween(start, t) * 3600;
}

// Seconds after midnight of "HH:MM".
double Clock(const char* hhmm) {
  return std::stoi(std::string(hhmm, 2)) * 3600.0 + std::stoi(std::string(hhmm + 3, 2)) * 60.0;
}

// The twilight, sunrise and sunset columns of the Nautical Almanac 2021's
// daily page for January 1, 2, 3, tabulated for the middle day in LMT (source
// in published.json section D: "github.com/quantenschaum/nautical_almanac,
// NA-2021-01-01.jpg", commit 15a7cb0757969a6ca9653077f9715a2c16abc5bc).
// nullptr: a black bar (the Sun below the horizon all day) or //// (twilight
// all night).
struct PublishedRow {
  int LatDeg;
  const char* NauticalDawn;
  const char* CivilDawn;
  const char* Sunrise;
  const char* Sunset;
  const char* CivilDusk;
  const char* NauticalDusk;
};
constexpr PublishedRow kJanuary2[] = {
    {72, "08:23", "10:39", nullptr, nullptr, "13:30", "15:46"},
    {68, "07:49", "09:16", nullptr, nullptr, "14:53", "16:20"},
    {64, "07:26", "08:33", "09:48", "14:20", "15:35", "16:42"},
    {60, "07:09", "08:05", "09:02", "15:07", "16:03", "17:00"},
    {56, "06:55", "07:44", "08:31", "15:38", "16:24", "17:13"},
    {52, "06:44", "07:27", "08:08", "16:01", "16:41", "17:24"},
    {45, "06:28", "07:05", "07:38", "16:30", "17:04", "17:41"},
    {35, "06:09", "06:40", "07:08", "17:00", "17:28", "18:00"},
    {20, "05:44", "06:12", "06:35", "17:33", "17:57", "18:24"},
    {0, "05:12", "05:38", "06:00", "18:08", "18:30", "18:56"},
    {-20, "04:31", "05:00", "05:25", "18:43", "19:08", "19:37"},
    {-35, "03:45", "04:21", "04:51", "19:18", "19:47", "20:23"},
    {-45, "02:52", "03:41", "04:18", "19:50", "20:27", "21:15"},
    {-52, "01:43", "02:58", "03:46", "20:22", "21:10", "22:24"},
    {-56, nullptr, "02:20", "03:20", "20:47", "21:47", nullptr},
    {-60, nullptr, "01:10", "02:45", "21:22", "22:56", nullptr},
};

void ExpectWithinAMinute(const char* what, const char* printed, const almanac::Instant& start,
                         const std::optional<almanac::Instant>& found, double lmtToUt) {
  if (printed == nullptr) {
    EXPECT_FALSE(found) << what << " at " << MinuteText(*found);
    return;
  }
  ASSERT_TRUE(found) << what << " missing, printed " << printed;
  EXPECT_NEAR(SecondsFrom(start, *found), Clock(printed) + lmtToUt, 60)
      << what << ": " << MinuteText(*found) << " UT, printed " << printed << " LMT";
}

// Greenwich, where LMT is UT, and 70°15'W, where UT is LMT + 4h 41m. The
// page's times hold for the middle day's Greenwich date: at 70°W the day is
// 4.7 hours later, and the fastest-changing rows (above 60°) move by more
// than the minute in that time, so they are taken at Greenwich only.
TEST(DayEventsTest, TwilightSunriseAndSunsetAsTheNauticalAlmanacPrintsThem) {
  const almanac::Instant utMidnight = At("2021-01-02T00:00:00Z");
  for (double lon : {0.0, -70.25}) {
    const double lmtToUt = -lon / 15 * 3600;
    for (const PublishedRow& row : kJanuary2) {
      if (lon != 0 && std::abs(row.LatDeg) > 60) continue;
      SCOPED_TRACE("lat " + std::to_string(row.LatDeg) + " lon " + std::to_string(lon));
      const almanac::Instant start = ZoneMidnight(almanac::ParseDate("2021-01-02"), ZoneOf(lon));
      const fix::Track track{{static_cast<double>(row.LatDeg), lon}, start};
      const DayEvents e = FindDayEvents(track, start, ZoneOf(lon));
      ExpectWithinAMinute("nautical dawn", row.NauticalDawn, utMidnight, e.Nautical.Rise, lmtToUt);
      ExpectWithinAMinute("civil dawn", row.CivilDawn, utMidnight, e.Civil.Rise, lmtToUt);
      ExpectWithinAMinute("sunrise", row.Sunrise, utMidnight, e.Sun.Rise, lmtToUt);
      ExpectWithinAMinute("sunset", row.Sunset, utMidnight, e.Sun.Set, lmtToUt);
      ExpectWithinAMinute("civil dusk", row.CivilDusk, utMidnight, e.Civil.Set, lmtToUt);
      ExpectWithinAMinute("nautical dusk", row.NauticalDusk, utMidnight, e.Nautical.Set, lmtToUt);
      // The black bar and the ////.
      if (row.Sunrise == nullptr) {
        EXPECT_EQ(e.Sun.Stays, AllDay::Below);
      }
      if (row.NauticalDawn == nullptr) {
        EXPECT_EQ(e.Nautical.Stays, AllDay::Above);
      }
    }
  }
}

// The same page: "Mer. Pass. 12 04" of the Sun, UT at Greenwich, and its
// equation of time 04m 08s at 12h.
TEST(DayEventsTest, LocalApparentNoonIsTheSunsMeridianPassage) {
  const almanac::Instant start = At("2021-01-02T00:00:00Z");
  const fix::Track track{{41, 0}, start};
  const DayEvents e = FindDayEvents(track, start, 0);
  ASSERT_TRUE(e.Noon);
  EXPECT_NEAR(SecondsFrom(start, *e.Noon), Clock("12:04") + 8, 5);
  // On the meridian Hc is 90° - latitude + declination, the day's highest.
  const double dec = almanac::PlaceOf(*almanac::FindBody("Sun"), *e.Noon).DecDeg;
  EXPECT_NEAR(e.NoonHcDeg, 90 - 41 + dec, 1e-6);
  for (double s : {-120.0, 120.0})
    EXPECT_LT(SunAltitude(track, almanac::Later(*e.Noon, s)), e.NoonHcDeg);
}

TEST(DayEventsTest, PolarDayAndPolarNightAreSaidAsSuch) {
  const struct {
    double LatDeg;
    const char* Date;
    AllDay Sun, Civil, Nautical;
  } cases[] = {
      // Midsummer at 72°N: the Sun never sets, nor reaches -6°.
      {72, "2021-06-21T00:00:00Z", AllDay::Above, AllDay::Above, AllDay::Above},
      // Midwinter at 72°N: below the horizon all day, but twilight at noon.
      {72, "2021-12-21T00:00:00Z", AllDay::Below, AllDay::No, AllDay::No},
      // Midwinter at 60°S: nautical twilight all night.
      {-60, "2021-12-21T00:00:00Z", AllDay::No, AllDay::No, AllDay::Above},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.LatDeg) + " " + c.Date);
    const almanac::Instant start = At(c.Date);
    const DayEvents e = FindDayEvents(fix::Track{{c.LatDeg, 0}, start}, start, 0);
    EXPECT_EQ(e.Sun.Stays, c.Sun);
    EXPECT_EQ(e.Civil.Stays, c.Civil);
    EXPECT_EQ(e.Nautical.Stays, c.Nautical);
    if (c.Sun != AllDay::No) {
      EXPECT_FALSE(e.Sun.Rise || e.Sun.Set);
    }
    EXPECT_TRUE(e.Noon);  // the Sun crosses the meridian every day
  }
}

// A moving DR: each event is where the ship is at that moment.
TEST(DayEventsTest, AMovingDrGivesTheEventsOfThePositionReachedThen) {
  const almanac::Instant start = At("2026-12-30T05:00:00Z");
  const fix::Track moving{{41 + 10 / 60.0, -70.25}, start, 235, 12};
  const DayEvents e = FindDayEvents(moving, start, -5);
  for (const std::optional<almanac::Instant>* t : {&e.Sun.Rise, &e.Sun.Set, &e.Civil.Set}) {
    ASSERT_TRUE(*t);
    const fix::Track there{fix::DeadReckon(moving, **t), start};
    const DayEvents still = FindDayEvents(there, start, -5);
    const std::optional<almanac::Instant>& same = t == &e.Sun.Rise  ? still.Sun.Rise
                                                  : t == &e.Sun.Set ? still.Sun.Set
                                                                    : still.Civil.Set;
    EXPECT_NEAR(SecondsFrom(**t, *same), 0, 5);
  }
  // 12 knots south-westward moves the sunset by more than a minute.
  const DayEvents fixedDr = FindDayEvents(fix::Track{moving.At, start}, start, -5);
  EXPECT_GT(std::fabs(SecondsFrom(*fixedDr.Sun.Set, *e.Sun.Set)), 60);
}

// PyEphem's events (pyephem_events.py) for the same days and places.
struct EphemCase {
  double LatDeg, LonDeg;
  almanac::Instant Start;
  std::string StartText;
};

// Each event in seconds from the start; nullopt for none, NaN where PyEphem
// gave up.
std::vector<std::vector<std::optional<double>>> RunPyEphem(const std::vector<EphemCase>& cases) {
  const std::string input = ::testing::TempDir() + "/plan-ephem-cases.txt";
  {
    std::ofstream out(input);
    for (const EphemCase& c : cases)
      out << c.LatDeg << ' ' << c.LonDeg << ' ' << c.StartText << '\n';
  }
  const std::string command =
      std::string("/usr/bin/python3 ") + SEXTARO_PYEPHEM_EVENTS + " < " + input;
  std::vector<std::vector<std::optional<double>>> rows;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return rows;
  char line[512];
  while (std::fgets(line, sizeof line, pipe) != nullptr) {
    std::istringstream in(line);
    std::vector<std::optional<double>> row;
    std::string field;
    while (in >> field) {
      row.push_back(field == "-"   ? std::nullopt
                    : field == "?" ? std::optional(std::nan(""))
                                   : std::optional(std::stod(field)));
    }
    rows.push_back(row);
  }
  pclose(pipe);
  return rows;
}

// Latitudes 60°S to 72°N, a date in every month of a year, longitudes round the world.
std::vector<EphemCase> EphemCases() {
  std::vector<EphemCase> cases;
  const double lats[] = {-60, -47.5, -33, -15, 0, 12, 28, 41.2, 52, 60, 66, 72};
  int i = 0;
  for (int month = 1; month <= 12; ++month) {
    for (double lat : lats) {
      const double lon = -179.5 + std::fmod(i * 137.3, 359.0);
      const int day = 1 + (i * 7) % 28;
      ++i;
      char date[32];
      std::snprintf(date, sizeof date, "2026-%02d-%02dT00:00:00Z", month, day);
      const almanac::Instant start = ZoneMidnight(almanac::ParseTime(date), ZoneOf(lon));
      std::string text = almanac::IsoText(start);
      text.pop_back();  // the "Z"
      cases.push_back({lat, lon, start, text});
    }
  }
  return cases;
}

TEST(DayEventsTest, AgreesWithPyEphemToAMinuteOverLatitudesAndAYear) {
  const std::vector<EphemCase> cases = EphemCases();
  const auto reference = RunPyEphem(cases);
  ASSERT_EQ(reference.size(), cases.size()) << "is python3-ephem installed?";
  const char* names[] = {"sunrise",       "sunset",   "civil dawn", "civil dusk", "nautical dawn",
                         "nautical dusk", "moonrise", "moonset",    "noon"};
  int compared = 0;
  for (size_t k = 0; k < cases.size(); ++k) {
    const EphemCase& c = cases[k];
    const DayEvents e =
        FindDayEvents(fix::Track{{c.LatDeg, c.LonDeg}, c.Start}, c.Start, ZoneOf(c.LonDeg));
    const std::optional<almanac::Instant> ours[] = {e.Sun.Rise,  e.Sun.Set,       e.Civil.Rise,
                                                    e.Civil.Set, e.Nautical.Rise, e.Nautical.Set,
                                                    e.Moon.Rise, e.Moon.Set,      e.Noon};
    ASSERT_EQ(reference[k].size(), 9u);
    for (size_t j = 0; j < 9; ++j) {
      const std::optional<double>& theirs = reference[k][j];
      SCOPED_TRACE(std::string(names[j]) + " at " + std::to_string(c.LatDeg) + " " +
                   std::to_string(c.LonDeg) + " from " + c.StartText);
      if (theirs && std::isnan(*theirs)) continue;
      if (ours[j] && theirs) {
        EXPECT_NEAR(SecondsFrom(c.Start, *ours[j]), *theirs, 60);
        ++compared;
      } else if (ours[j] || theirs) {
        // Only an event within two minutes of the day's ends may fall on
        // different sides of the boundary.
        const double t = ours[j] ? SecondsFrom(c.Start, *ours[j]) : theirs.value_or(0);
        EXPECT_TRUE(t < 120 || t > 86400 - 120) << "only one has it, at " << t << " s";
      }
    }
  }
  EXPECT_GT(compared, 900);
}

}  // namespace
}  // namespace sextaro::plan
