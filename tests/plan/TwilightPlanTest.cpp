/*
 * Plans twilights for real dates and places and checks the time, the DR and the bodies. DayAt
 * builds a track and finds its day's events, and PlanTwilight takes both. The evening plan's
 * altitudes and azimuths are compared with PyEphem's, reached through a Python script, so that
 * test needs python3-ephem installed. The other two tests cover a Sun that does not sink to -12°
 * and one that does not sink to -6°.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "plan/ChoiceText.h"
#include "plan/TwilightPlan.h"
#include "plan/ZoneTime.h"
#include "tests/support/RunCommand.h"

namespace sextaro::plan {
namespace {

double SecondsFrom(const almanac::Instant& a, const almanac::Instant& b) {
  return fix::HoursBetween(a, b) * 3600;
}

// The events hold for this track alone, so the two are kept together and passed to PlanTwilight as
// a pair.
struct Day {
  fix::Track Track;
  DayEvents Events;
};

// The track starts at the date's midnight in the zone of the starting longitude, so a run is at
// lat, lon at that moment. For 70.25°W the zone is -5 and the day begins at 05:00 UT.
Day DayAt(double lat, double lon, const char* date, double course = 0, double speed = 0) {
  const int zone = ZoneOf(lon);
  const almanac::Instant start = ZoneMidnight(almanac::ParseDate(date), zone);
  const fix::Track track{{lat, lon}, start, course, speed};
  return {track, FindDayEvents(track, start, zone)};
}

// PyEphem's altitude and azimuth (pyephem_altaz.py) of each body at the
// plan's time and DR.
std::vector<std::pair<double, double>> PyEphemAltAz(const TwilightPlan& plan) {
  // Needs a plan whose Time is set. The rows come back in the order of plan.Bodies, which is how
  // the caller matches them.
  const std::string input = ::testing::TempDir() + "/plan-altaz.txt";
  {
    std::string time = almanac::IsoText(*plan.Time);
    time.pop_back();
    // The inner block closes the stream, and so flushes the file, before the script reads it.
    std::ofstream out(input);
    for (const SkyBody& b : plan.Bodies) {
      std::string name = b.Name;
      // The fields are separated by spaces, so a name of two words is joined by an underscore to
      // stay one field.
      std::replace(name.begin(), name.end(), ' ', '_');
      out << plan.Dr.LatDeg << ' ' << plan.Dr.LonDeg << ' ' << time << ' ' << name << '\n';
    }
  }
  const std::string command =
      std::string("/usr/bin/python3 ") + SEXTARO_PYEPHEM_ALTAZ + " < " + input;
  std::vector<std::pair<double, double>> rows;
  // Reading stops at the first thing that is not a number, so a script that fails gives few rows
  // or none, and the caller's size check reports it.
  std::istringstream in(testing::RunCommand(command).Out);
  double alt = 0;
  double az = 0;
  while (in >> alt >> az) rows.emplace_back(alt, az);
  return rows;
}

TEST(TwilightPlanTest, EveningStarsHalfWayBetweenCivilAndNauticalDuskWithTheirHcAndZn) {
  const Day day = DayAt(41 + 10 / 60.0, -70.25, "2026-12-30", 235, 6.5);
  const TwilightPlan plan = PlanTwilight(day.Track, day.Events, Twilight::Evening);
  ASSERT_TRUE(plan.Time);
  // An error of one second in the middle changes the difference between the two halves by two, so
  // this holds the time to within a second of half way.
  EXPECT_NEAR(SecondsFrom(*day.Events.Civil.Set, *plan.Time),
              SecondsFrom(*plan.Time, *day.Events.Nautical.Set), 2);
  const fix::Position dr = fix::DeadReckon(day.Track, *plan.Time);
  // Compared exactly: the plan must carry the DR run on to its own time, not the day's starting
  // position.
  EXPECT_EQ(plan.Dr.LatDeg, dr.LatDeg);
  EXPECT_EQ(plan.Dr.LonDeg, dr.LonDeg);

  // Without a least size the loops below would pass on an empty list.
  ASSERT_GE(plan.Bodies.size(), 10u);
  for (size_t i = 0; i + 1 < plan.Bodies.size(); ++i)
    EXPECT_LE(plan.Bodies[i].Mag, plan.Bodies[i + 1].Mag) << plan.Bodies[i].Name;
  const auto reference = PyEphemAltAz(plan);
  // Must stop the test on failure, because the loop below indexes reference by the positions in
  // plan.Bodies.
  ASSERT_EQ(reference.size(), plan.Bodies.size()) << "is python3-ephem installed?";
  for (size_t i = 0; i < plan.Bodies.size(); ++i) {
    const SkyBody& b = plan.Bodies[i];
    EXPECT_GE(b.HcDeg, 10) << b.Name;
    EXPECT_LE(b.HcDeg, 75) << b.Name;
    // PyEphem's planets are seen from the surface: allow for their parallax.
    const double hcTolerance = (b.Kind == almanac::BodyKind::Planet ? 0.8 : 0.2) / 60;
    // Both sides are in degrees: 0.2' is about 0.0033° and 0.8' about 0.0133°.
    EXPECT_NEAR(b.HcDeg, reference[i].first, hcTolerance) << b.Name;
    EXPECT_NEAR(b.ZnDeg, reference[i].second, 0.02) << b.Name;
  }
  ASSERT_EQ(plan.Three.Bodies.size(), 3u) << ReasonText(plan.Three);
  ASSERT_EQ(plan.Pair.Bodies.size(), 2u) << ReasonText(plan.Pair);
  // The three are held to a narrower range of altitude than the list, 15° to 70° against 10° to
  // 75°.
  for (const SkyBody& b : plan.Three.Bodies) {
    EXPECT_GE(b.HcDeg, 15) << b.Name;
    EXPECT_LE(b.HcDeg, 70) << b.Name;
  }
}

TEST(TwilightPlanTest, WhenTheSunStaysAboveMinusTwelveItsLowestStandsInForNauticalTwilight) {
  // 60°S on 2021-01-02: "////" in the nautical columns of the printed page.
  const Day day = DayAt(-60, 0, "2021-01-02");
  const TwilightPlan plan = PlanTwilight(day.Track, day.Events, Twilight::Morning);
  ASSERT_TRUE(plan.Time);
  EXPECT_NE(plan.Note.find("above -12°"), std::string::npos) << plan.Note;
  EXPECT_LT(SecondsFrom(*plan.Time, *day.Events.Civil.Rise), 3 * 3600);
  const double sun = SunAltitude(day.Track, *plan.Time);
  // Even with no crossing of -12° to measure from, the planned time must fall strictly inside the
  // band.
  EXPECT_LT(sun, -6);
  EXPECT_GT(sun, -12);
}

TEST(TwilightPlanTest, NoTwilightOnAPolarDay) {
  const Day day = DayAt(72, 20, "2021-06-21");
  for (Twilight which : {Twilight::Morning, Twilight::Evening}) {
    const TwilightPlan plan = PlanTwilight(day.Track, day.Events, which);
    // A plan without a twilight has no Time, so callers must test it before use; Note gives the
    // reason instead.
    EXPECT_FALSE(plan.Time);
    EXPECT_EQ(plan.Note, "no twilight: the Sun stays above -6° all day");
    EXPECT_TRUE(plan.Bodies.empty());
  }
}

}  // namespace
}  // namespace sextaro::plan
