// The day's events at the DR: sunrise and sunset, civil and nautical
// twilight, moonrise and moonset and local apparent noon, each the instant a
// body's altitude crosses the altitude that defines it, as the Nautical
// Almanac defines them:
//   sunrise, sunset     the upper limb on the horizon: the centre at -50'
//                       (16' semi-diameter, 34' refraction)
//   civil twilight      the centre at -6°
//   nautical twilight   the centre at -12°
//   moonrise, moonset   the upper limb on the horizon: the geocentric centre
//                       at HP - SD - 34', from the Moon's HP and SD then
//   noon                the Sun on the meridian (LHA 0), with its Hc; none
//                       at a pole, where the altitude follows the declination
#pragma once

#include <optional>

#include "almanac/Time.h"
#include "fix/DeadReckoning.h"
#include "plan/SearchPlaces.h"

namespace sextaro::plan {

// When neither crossing falls in the day: the body stays above or below.
enum class AllDay { No, Above, Below };

struct RiseAndSet {
  std::optional<almanac::Instant> Rise;  // dawn, for the twilights
  std::optional<almanac::Instant> Set;   // dusk
  AllDay Stays = AllDay::No;
};

struct DayEvents {
  almanac::Instant Start;  // 00:00 zone time at the DR; the day is 24 hours from here
  int Zone = 0;            // the zone at the start
  RiseAndSet Sun;          // sunrise, sunset
  RiseAndSet Civil;        // civil dawn, civil dusk
  RiseAndSet Nautical;     // nautical dawn, nautical dusk
  RiseAndSet Moon;         // moonrise, moonset
  std::optional<almanac::Instant> Noon;
  double NoonHcDeg = 0;
};

// The Sun's centre altitudes of each event, in degrees.
inline constexpr double kSunriseAltitudeDeg = -50.0 / 60;
inline constexpr double kCivilAltitudeDeg = -6;
inline constexpr double kNauticalAltitudeDeg = -12;

// The events of the 24 hours from `start` along the track.
DayEvents FindDayEvents(const fix::Track& track, const almanac::Instant& start, int zone);

// The same from the Sun's and the Moon's places (DayPlaces) of those 24
// hours, made once for the searches at many positions on the same day.
SearchPlaces DayPlaces(const almanac::Instant& start);
DayEvents FindDayEvents(const fix::Track& track, const almanac::Instant& start, int zone,
                        SearchPlaces& places);

// 00:00 zone time on a date (as read by almanac::ParseDate) in a zone.
almanac::Instant ZoneMidnight(const almanac::CalendarTime& date, int zone);

// The Sun's geocentric altitude at an instant at the track's position.
double SunAltitude(const fix::Track& track, const almanac::Instant& instant);

}  // namespace sextaro::plan
