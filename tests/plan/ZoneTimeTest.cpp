/*
 * Checks how longitudes become whole-hour zones and how instants are written in them, with most of
 * the cases at a rounding edge or the date line. The last test joins the two, taking the zone from
 * a moving track.
 */
#include <gtest/gtest.h>

#include "plan/ZoneTime.h"

namespace sextaro::plan {
namespace {

almanac::Instant At(const char* text) {
  return almanac::InstantOf(almanac::ParseTime(text));
}

TEST(ZoneOfTest, TheLongitudeInWholeHoursAndTheDateLineSplit) {
  // Zones are 15° wide and centred on multiples of 15°: 7.4 / 15 = 0.49 gives 0 and 7.6 / 15 =
  // 0.51 gives 1. Longitudes beyond 180° are wrapped first, so 190 is -170, or -11.3 zones, and
  // gives -11.
  const struct {
    double Lon;
    int Zone;
  } cases[] = {{0, 0},      {7.4, 0},    {7.6, 1},     {-7.6, -1},     {-70.25, -5},
               {172.4, 11}, {172.6, 12}, {179.99, 12}, {-179.99, -12}, {-172.6, -12},
               {359, 0},    {-359.5, 0}, {190, -11}};
  for (const auto& c : cases) EXPECT_EQ(ZoneOf(c.Lon), c.Zone) << c.Lon;
  // The description has the opposite sign to the zone, being what is added to zone time to get UT.
  EXPECT_EQ(ZoneDescriptionText(-5), "+5");
  EXPECT_EQ(ZoneDescriptionText(12), "-12");
  EXPECT_EQ(ZoneDescriptionText(0), "0");
}

TEST(MinuteTextTest, RoundsToTheMinuteAndShiftsByTheZone) {
  EXPECT_EQ(MinuteText(At("2026-12-30T07:12:29.6Z")), "2026-12-30 07:12");
  EXPECT_EQ(MinuteText(At("2026-12-30T07:12:30.4Z")), "2026-12-30 07:13");
  // Rounding up must carry through hour, day, month and year.
  EXPECT_EQ(MinuteText(At("2026-12-31T23:59:45Z")), "2027-01-01 00:00");
  EXPECT_EQ(MinuteText(At("2026-12-30T03:10:00Z"), -5), "2026-12-29 22:10");
  EXPECT_EQ(MinuteText(At("2026-12-30T20:00:00Z"), 12), "2026-12-31 08:00");
}

TEST(ZoneAtTest, ATrackAcrossTheDateLineGoesFromZonePlusTwelveToMinusTwelve) {
  // 30 miles west of the date line on the equator, steaming east at 20 knots.
  const almanac::Instant start = At("2026-12-30T00:00:00Z");
  // 20 knots on the equator is a third of a degree an hour, so the track meets 180° after 1.5
  // hours: it is at 179.83°E after one hour and at 179.5°W after three.
  const fix::Track track{{0, 179.5}, start, 90, 20};
  EXPECT_EQ(ZoneAt(track, start), 12);
  const almanac::Instant later = almanac::Later(start, 3 * 3600.0);
  EXPECT_EQ(ZoneAt(track, later), -12);
  // The same instant: a day apart in the zone times either side.
  EXPECT_EQ(MinuteText(later, ZoneAt(track, almanac::Later(start, 3600.0))), "2026-12-30 15:00");
  EXPECT_EQ(MinuteText(later, ZoneAt(track, later)), "2026-12-29 15:00");
}

}  // namespace
}  // namespace sextaro::plan
