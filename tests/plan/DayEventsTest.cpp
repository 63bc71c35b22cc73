// The day's events against the Nautical Almanac's printed page and against
// PyEphem (Debian's python3-ephem, run by the test), both to one minute.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "almanac/Almanac.h"
#include "plan/DayEvents.h"
#include "plan/ZoneTime.h"
#include "tests/support/RunCommand.h"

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

// Section D of the published values (tests/reference/published.json): the
// twilight, sunrise and sunset columns of a Nautical Almanac daily page, in
// LMT for the page's middle day, and the Sun's meridian passage in UT.
std::vector<nlohmann::json> PublishedDayRows() {
  std::ifstream file(SEXTARO_PUBLISHED_JSON);
  std::vector<nlohmann::json> rows;
  if (!file) return rows;
  const nlohmann::json doc = nlohmann::json::parse(file);
  for (const nlohmann::json& row : doc["D"]) rows.push_back(row);
  return rows;
}

// The printed fields and the events they stand for.
const std::pair<const char*, std::optional<almanac::Instant> RiseAndSet::*> kColumns[] = {
    {"nautical_twilight_begin", &RiseAndSet::Rise},
    {"civil_twilight_begin", &RiseAndSet::Rise},
    {"sunrise", &RiseAndSet::Rise},
    {"sunset", &RiseAndSet::Set},
    {"civil_twilight_end", &RiseAndSet::Set},
    {"nautical_twilight_end", &RiseAndSet::Set}};

const RiseAndSet& EventsOf(const DayEvents& e, const std::string& column) {
  if (column.rfind("nautical", 0) == 0) return e.Nautical;
  if (column.rfind("civil", 0) == 0) return e.Civil;
  return e.Sun;
}

// Greenwich, where LMT is UT, and 70°15'W, where UT is LMT + 4h 41m. The
// page's times hold for the middle day's Greenwich date: at 70°W the day is
// 4.7 hours later, and the fastest-changing rows (above 60°) move by more
// than the minute in that time, so they are taken at Greenwich only. An
// absent column is a black bar (the Sun below the horizon all day) or ////
// (twilight all night), as the row's flags say.
TEST(DayEventsTest, TwilightSunriseAndSunsetAsTheNauticalAlmanacPrintsThem) {
  const std::vector<nlohmann::json> rows = PublishedDayRows();
  ASSERT_FALSE(rows.empty()) << "no published values at " SEXTARO_PUBLISHED_JSON;
  int compared = 0;
  for (const nlohmann::json& row : rows) {
    if (!row.contains("lat_deg")) continue;
    const double lat = row["lat_deg"].get<double>() * (row["lat_ns"] == "S" ? -1 : 1);
    const std::string date = row["date_tabulated"];
    const almanac::Instant utMidnight = At(date + "T00:00:00Z");
    for (double lon : {0.0, -70.25}) {
      if (lon != 0 && std::abs(lat) > 60) continue;
      SCOPED_TRACE("lat " + std::to_string(lat) + " lon " + std::to_string(lon) + " " +
                   row["source"].get<std::string>());
      const almanac::Instant start = ZoneMidnight(almanac::ParseDate(date), ZoneOf(lon));
      const DayEvents e = FindDayEvents(fix::Track{{lat, lon}, start}, start, ZoneOf(lon));
      for (const auto& [column, member] : kColumns) {
        const std::optional<almanac::Instant>& found = EventsOf(e, column).*member;
        if (!row.contains(column)) {
          EXPECT_FALSE(found) << column << " at " << MinuteText(*found);
          continue;
        }
        const std::string printed = row[column];
        ASSERT_TRUE(found) << column << " missing, printed " << printed;
        EXPECT_NEAR(SecondsFrom(utMidnight, *found), Clock(printed.c_str()) - lon / 15 * 3600, 60)
            << column << ": " << MinuteText(*found) << " UT, printed " << printed << " LMT";
        ++compared;
      }
      if (row.value("sun_continuously_below_horizon", false)) {
        EXPECT_EQ(e.Sun.Stays, AllDay::Below);
      }
      if (row.value("nautical_twilight_all_night", false)) {
        EXPECT_EQ(e.Nautical.Stays, AllDay::Above);
      }
    }
  }
  EXPECT_GT(compared, 100);
}

// The same page: "Mer. Pass. 12 04" of the Sun, UT at Greenwich, and its
// equation of time 04m 08s at 12h.
TEST(DayEventsTest, LocalApparentNoonIsTheSunsMeridianPassage) {
  const std::vector<nlohmann::json> rows = PublishedDayRows();
  const auto pass = std::find_if(rows.begin(), rows.end(), [](const nlohmann::json& row) {
    return row.contains("sun_mer_pass_hm");
  });
  ASSERT_NE(pass, rows.end());
  const std::string hm = (*pass)["sun_mer_pass_hm"];          // "12 04"
  const std::string eqt = (*pass)["sun_eqn_of_time_12h_ms"];  // "04 08"
  const almanac::Instant start = At((*pass)["date_tabulated"].get<std::string>() + "T00:00:00Z");
  const fix::Track track{{41, 0}, start};
  const DayEvents e = FindDayEvents(track, start, 0);
  ASSERT_TRUE(e.Noon);
  EXPECT_NEAR(SecondsFrom(start, *e.Noon), Clock((hm.substr(0, 2) + ":" + hm.substr(3)).c_str()),
              60);
  // The equation of time to the second: 12h plus 04m 08s (shaded, negative).
  EXPECT_NEAR(SecondsFrom(start, *e.Noon),
              12 * 3600 + std::stoi(eqt.substr(0, 2)) * 60 + std::stoi(eqt.substr(3)), 2);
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
  std::istringstream lines(testing::RunCommand(command).Out);
  for (std::string line; std::getline(lines, line);) {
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
