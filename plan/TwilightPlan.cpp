#include "plan/TwilightPlan.h"

#include <cstdio>
#include <stdexcept>

#include "plan/PoleTrack.h"
#include "plan/RootSearch.h"
#include "plan/Sky.h"
#include "plan/ZoneTime.h"

namespace sextaro::plan {

namespace {

constexpr double kHour = 3600;
constexpr double kHalfDay = 12 * kHour;

almanac::Instant Middle(const almanac::Instant& a, const almanac::Instant& b) {
  return almanac::Later(a, fix::HoursBetween(a, b) * 1800);
}

// The Sun's lowest (or highest) moment between `a` and `b` seconds from
// `from`, where its altitude has one turning point or none.
almanac::Instant SunTurn(const fix::Track& track, const almanac::Instant& from, double a, double b,
                         bool highest) {
  const double sign = highest ? -1 : 1;
  return almanac::Later(
      from,
      FindMinimum([&](double s) { return sign * SunAltitude(track, almanac::Later(from, s)); }, a,
                  b));
}

// The Sun's highest moment of the day: the highest of hourly altitudes,
// refined within the hours on either side of it.
almanac::Instant SunHighestOfDay(const fix::Track& track, const almanac::Instant& start) {
  double bestS = 0;
  double bestAltitude = -90;
  for (int hour = 0; hour <= 24; ++hour) {
    const double altitude = SunAltitude(track, almanac::Later(start, hour * kHour));
    if (altitude > bestAltitude) {
      bestAltitude = altitude;
      bestS = hour * kHour;
    }
  }
  return SunTurn(track, start, bestS - kHour, bestS + kHour, true);
}

// "-11.43° at 11:58 UT": two decimals, so that a turn just inside a limit
// does not print as the limit.
std::string SunThen(const fix::Track& track, const almanac::Instant& when) {
  char altitude[16];
  std::snprintf(altitude, sizeof altitude, "%.2f°", SunAltitude(track, when) + 0.0);
  return std::string(altitude) + " at " + MinuteText(when).substr(11) + " UT";
}

// Where the Sun's altitude passes `levelDeg` between `earlier` and `later`,
// given that it is on either side of it at the two.
almanac::Instant SunCrossing(const fix::Track& track, const almanac::Instant& earlier,
                             const almanac::Instant& later, double levelDeg) {
  const double length = fix::HoursBetween(earlier, later) * kHour;
  const std::vector<Crossing> found = FindCrossings(
      [&](double s) { return SunAltitude(track, almanac::Later(earlier, s)) - levelDeg; }, length,
      length);
  if (found.empty()) throw std::logic_error("the Sun does not cross the twilight's limit");
  return almanac::Later(earlier, found.front().T);
}

// The sight time of a twilight and how it was found.
struct SightTime {
  TwilightKind Kind = TwilightKind::None;
  std::optional<almanac::Instant> Time;
  std::string Note;
};

// From the civil crossing: the nautical one, or the Sun's lowest within half a
// day on the night's side when it stays above -12°. A nautical crossing just
// outside the day is found there too.
SightTime FromCivil(const fix::Track& track, const almanac::Instant& civil,
                    const std::optional<almanac::Instant>& nautical, bool morning) {
  if (nautical) return {TwilightKind::Crossings, Middle(civil, *nautical), ""};
  const almanac::Instant lowest =
      SunTurn(track, civil, morning ? -kHalfDay : 0, morning ? 0 : kHalfDay, false);
  if (SunAltitude(track, lowest) >= kNauticalAltitudeDeg) {
    return {TwilightKind::LowestInBand, Middle(civil, lowest),
            "the Sun stays above -12°: middle of civil twilight and the Sun's lowest, " +
                SunThen(track, lowest)};
  }
  const almanac::Instant crossing = morning
                                        ? SunCrossing(track, lowest, civil, kNauticalAltitudeDeg)
                                        : SunCrossing(track, civil, lowest, kNauticalAltitudeDeg);
  return {TwilightKind::Crossings, Middle(civil, crossing),
          std::string("nautical ") + (morning ? "dawn" : "dusk") + " falls outside the day, at " +
              MinuteText(crossing) + " UT"};
}

// The mirror of FromCivil: from the nautical crossing, the civil one or the
// Sun's highest within half a day on the day's side when it stays below -6°.
SightTime FromNautical(const fix::Track& track, const almanac::Instant& nautical, bool morning) {
  const almanac::Instant highest =
      SunTurn(track, nautical, morning ? 0 : -kHalfDay, morning ? kHalfDay : 0, true);
  if (SunAltitude(track, highest) <= kCivilAltitudeDeg) {
    return {TwilightKind::HighestInBand, Middle(nautical, highest),
            "the Sun stays below -6°: middle of nautical twilight and the Sun's highest, " +
                SunThen(track, highest)};
  }
  const almanac::Instant crossing = morning
                                        ? SunCrossing(track, nautical, highest, kCivilAltitudeDeg)
                                        : SunCrossing(track, highest, nautical, kCivilAltitudeDeg);
  return {TwilightKind::Crossings, Middle(nautical, crossing),
          std::string("civil ") + (morning ? "dawn" : "dusk") + " falls outside the day, at " +
              MinuteText(crossing) + " UT"};
}

// The Sun between -6° and -12° all day: the middle of its lowest and its
// highest. At a pole, where the altitude follows the declination alone and
// goes one way all day, the middle of the day for the twilight of that way.
SightTime InBandAllDay(const fix::Track& track, const DayEvents& events, bool morning) {
  if (PoleOf(track) != Pole::None) {
    const almanac::Instant end = almanac::Later(events.Start, 2 * kHalfDay);
    const bool climbing = SunAltitude(track, end) > SunAltitude(track, events.Start);
    const std::string way = climbing ? "climbs" : "sinks";
    if (climbing != morning) {
      return {TwilightKind::None, std::nullopt,
              std::string("no twilight on the Sun's way ") + (morning ? "up" : "down") +
                  ": at the pole it " + way + " all day, between -6° and -12°"};
    }
    return {TwilightKind::InBandAllDay, Middle(events.Start, end),
            "at the pole the Sun " + way + " all day between -6° and -12°: the middle of the day"};
  }
  const almanac::Instant highest = SunHighestOfDay(track, events.Start);
  const almanac::Instant lowest = SunTurn(track, highest, morning ? -18 * kHour : 6 * kHour,
                                          morning ? -6 * kHour : 18 * kHour, false);
  return {TwilightKind::InBandAllDay, Middle(lowest, highest),
          "the Sun stays between -6° and -12° all day: middle of its lowest, " +
              SunThen(track, lowest) + ", and its highest, " + SunThen(track, highest)};
}

}  // namespace

const char* TwilightName(Twilight which) {
  return which == Twilight::Morning ? "morning" : "evening";
}

const char* TwilightKindName(TwilightKind kind) {
  switch (kind) {
    case TwilightKind::None:
      return "none";
    case TwilightKind::Crossings:
      return "crossings";
    case TwilightKind::LowestInBand:
      return "sun_lowest_within_limits";
    case TwilightKind::HighestInBand:
      return "sun_highest_within_limits";
    case TwilightKind::InBandAllDay:
      return "sun_within_limits_all_day";
  }
  return "none";
}

std::vector<SkyBody> SkyAt(const fix::Track& track, const almanac::Instant& instant) {
  const fix::Position at = DrAt(track, instant);
  std::vector<SkyBody> sky;
  for (const almanac::Body& body : almanac::Bodies()) {
    if (body.Kind != almanac::BodyKind::Star && body.Kind != almanac::BodyKind::Planet) continue;
    const almanac::Place place = almanac::PlaceOf(body, instant);
    const Horizontal h = HorizontalOf(place, at);
    sky.push_back({body.Name, body.Kind, h.HcDeg, h.ZnDeg, place.Magnitude.value_or(6)});
  }
  return sky;
}

TwilightPlan PlanTwilight(const fix::Track& track, const DayEvents& events, Twilight which) {
  const bool morning = which == Twilight::Morning;
  // The band's limits where the Sun crosses them on this twilight's side.
  const std::optional<almanac::Instant>& civil = morning ? events.Civil.Rise : events.Civil.Set;
  const std::optional<almanac::Instant>& nautical =
      morning ? events.Nautical.Rise : events.Nautical.Set;
  SightTime sight;
  if (civil) {
    sight = FromCivil(track, *civil, nautical, morning);
  } else if (nautical) {
    sight = FromNautical(track, *nautical, morning);
  } else if (events.Civil.Stays == AllDay::Above) {
    sight.Note = "no twilight: the Sun stays above -6° all day";
  } else if (events.Nautical.Stays == AllDay::Below) {
    sight.Note = "no twilight: the Sun stays below -12° all day";
  } else if (events.Civil.Stays == AllDay::Below && events.Nautical.Stays == AllDay::Above) {
    sight = InBandAllDay(track, events, morning);
  } else {
    sight.Note = std::string("no ") + TwilightName(which) + " twilight this day";
  }

  TwilightPlan plan;
  plan.Which = which;
  plan.Kind = sight.Kind;
  plan.Time = sight.Time;
  plan.Note = sight.Note;
  if (!plan.Time) return plan;
  plan.SunHcDeg = SunAltitude(track, *plan.Time);
  plan.Dr = DrAt(track, *plan.Time);
  const std::vector<SkyBody> sky = SkyAt(track, *plan.Time);
  plan.Bodies = ListedBodies(sky);
  plan.Three = BestThree(plan.Bodies);
  plan.Pair = BestPair(plan.Bodies);
  return plan;
}

}  // namespace sextaro::plan
