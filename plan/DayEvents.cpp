#include "plan/DayEvents.h"

#include <cmath>
#include <functional>

#include "fix/Intercept.h"
#include "plan/PoleTrack.h"
#include "plan/RootSearch.h"
#include "plan/SearchPlaces.h"
#include "plan/Sky.h"

namespace sextaro::plan {

namespace {

constexpr double kDay = 86400;
// Sampling step of the altitudes: short enough that no rising and setting
// fall between two samples unnoticed (a touch of the horizon between samples
// is found by the search's extremum check). The hour angle moves 15° an hour
// and needs no finer step.
constexpr double kAltitudeStep = 600;
constexpr double kHourAngleStep = 3600;

const almanac::Body& Sun() {
  static const almanac::Body kSun = *almanac::FindBody("Sun");
  return kSun;
}

const almanac::Body& Moon() {
  static const almanac::Body kMoon = *almanac::FindBody("Moon");
  return kMoon;
}

// The first rising and the first setting of `height` (degrees above the
// altitude that counts, against seconds from `start`) in the day.
RiseAndSet Crossings(const almanac::Instant& start, const std::function<double(double)>& height) {
  RiseAndSet result;
  for (const Crossing& c : FindCrossings(height, kDay, kAltitudeStep)) {
    std::optional<almanac::Instant>& slot = c.Rising ? result.Rise : result.Set;
    if (!slot) slot = almanac::Later(start, c.T);
  }
  if (!result.Rise && !result.Set) result.Stays = height(0) >= 0 ? AllDay::Above : AllDay::Below;
  return result;
}

}  // namespace

double SunAltitude(const fix::Track& track, const almanac::Instant& instant) {
  return HorizontalOf(almanac::PlaceOf(Sun(), instant), DrAt(track, instant)).HcDeg;
}

almanac::Instant ZoneMidnight(const almanac::CalendarTime& date, int zone) {
  almanac::CalendarTime midnight = date;
  midnight.Hour = 0;
  midnight.Minute = 0;
  midnight.Second = 0;
  return almanac::Later(almanac::InstantOf(midnight), -zone * 3600.0);
}

SearchPlaces DayPlaces(const almanac::Instant& start) {
  return SearchPlaces(start, kDay, {Sun(), Moon()});
}

DayEvents FindDayEvents(const fix::Track& track, const almanac::Instant& start, int zone) {
  SearchPlaces places = DayPlaces(start);
  return FindDayEvents(track, start, zone, places);
}

DayEvents FindDayEvents(const fix::Track& track, const almanac::Instant& start, int zone,
                        SearchPlaces& places) {
  DayEvents events;
  events.Start = start;
  events.Zone = zone;
  const auto at = [&](double seconds) { return almanac::Later(start, seconds); };
  const auto dr = [&](double seconds) { return DrAt(track, at(seconds)); };
  const auto sun = [&](double s) { return places.At(0, s); };
  const auto moon = [&](double s) { return places.At(1, s); };

  const auto sunAbove = [&](double level) {
    return Crossings(start,
                     [&, level](double s) { return HorizontalOf(sun(s), dr(s)).HcDeg - level; });
  };
  events.Sun = sunAbove(kSunriseAltitudeDeg);
  events.Civil = sunAbove(kCivilAltitudeDeg);
  events.Nautical = sunAbove(kNauticalAltitudeDeg);

  events.Moon = Crossings(start, [&](double s) {
    const almanac::Place place = moon(s);
    const double horizon = (*place.HpArcmin - *place.SdArcmin - 34) / 60;
    return HorizontalOf(place, dr(s)).HcDeg - horizon;
  });

  // At a pole the Sun's altitude does not follow its hour angle: no noon.
  if (PoleOf(track) != Pole::None) return events;
  // Upper transit: the Sun's LHA, taken from -180 to 180, passes 0 going up
  // (its jump from 180 to -180 is the lower transit and goes down).
  const auto meridianAngle = [&](double s) {
    const double lha = fix::LocalHourAngle(sun(s).GhaDeg, dr(s).LonDeg);
    return lha >= 180 ? lha - 360 : lha;
  };
  for (const Crossing& c : FindCrossings(meridianAngle, kDay, kHourAngleStep)) {
    if (!c.Rising) continue;
    events.Noon = at(c.T);
    events.NoonHcDeg = SunAltitude(track, *events.Noon);  // from the full place, for the noon sight
    break;
  }
  return events;
}

}  // namespace sextaro::plan
