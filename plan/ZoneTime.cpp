/*
 * Derives the zone from the DR longitude and shifts UT by it before the calendar split, so the
 * date follows the zone.
 */
#include "plan/ZoneTime.h"

#include <cmath>

#include "almanac/Calendar.h"
#include "angles/AngleMath.h"
#include "plan/PoleTrack.h"

namespace sextaro::plan {

int ZoneOf(double lonDeg) {
  // Halves round away from zero: 7.5° E gives 1 and 7.5° W gives -1, while 70° W, -4.67, gives -5.
  return static_cast<int>(std::lround(angles::Wrap180Closed(lonDeg) / 15));
}

int ZoneAt(const fix::Track& track, const almanac::Instant& instant) {
  if (PoleOf(track) != Pole::None) return 0;
  return ZoneOf(DrAt(track, instant).LonDeg);
}

std::string ZoneDescriptionText(int zone) {
  if (zone == 0) return "0";
  // The sign is turned here: zone -5 reads "+5".
  return (zone < 0 ? "+" : "-") + std::to_string(std::abs(zone));
}

almanac::CalendarTime ZoneTimeOf(const almanac::Instant& instant, int zone) {
  return almanac::CalendarOf(almanac::Later(instant, zone * 3600.0),
                             almanac::TimePrecision::Minute);
}

std::string MinuteText(const almanac::Instant& instant, int zone) {
  const almanac::CalendarTime t = ZoneTimeOf(instant, zone);
  return almanac::DateText(t) + " " + almanac::ClockText(t);
}

}  // namespace sextaro::plan
