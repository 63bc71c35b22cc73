#include "plan/ZoneTime.h"

#include <cmath>

#include "angles/AngleMath.h"
#include "plan/PoleTrack.h"

namespace sextaro::plan {

int ZoneOf(double lonDeg) {
  return static_cast<int>(std::lround(angles::Wrap180Closed(lonDeg) / 15));
}

int ZoneAt(const fix::Track& track, const almanac::Instant& instant) {
  if (PoleOf(track) != Pole::None) return 0;
  return ZoneOf(DrAt(track, instant).LonDeg);
}

std::string ZoneDescriptionText(int zone) {
  if (zone == 0) return "0";
  return (zone < 0 ? "+" : "-") + std::to_string(std::abs(zone));
}

std::string MinuteText(const almanac::Instant& instant, int zone) {
  // Seconds into the UT day: a Julian Date's day starts at noon.
  const double days = (instant.Ut1Jd1 - 0.5) + instant.Ut1Jd2;
  const double seconds = (days - std::floor(days)) * 86400;
  const double toMinute = std::round(seconds / 60) * 60 - seconds;
  const std::string iso = almanac::IsoText(almanac::Later(instant, toMinute + zone * 3600.0));
  // "2026-12-30T07:12:00Z"
  return iso.substr(0, 10) + " " + iso.substr(11, 5);
}

}  // namespace sextaro::plan
