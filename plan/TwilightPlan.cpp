#include "plan/TwilightPlan.h"

#include <cstdio>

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

// "-11.4° at 11:58 UT"
std::string SunThen(const fix::Track& track, const almanac::Instant& when) {
  char altitude[16];
  std::snprintf(altitude, sizeof altitude, "%.1f°", SunAltitude(track, when) + 0.0);
  return std::string(altitude) + " at " + MinuteText(when).substr(11) + " UT";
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
  TwilightPlan plan;
  plan.Which = which;
  const bool morning = which == Twilight::Morning;
  const std::string side = morning ? "dawn" : "dusk";
  // The band's limits where the Sun crosses them on this twilight's side.
  const std::optional<almanac::Instant>& civil = morning ? events.Civil.Rise : events.Civil.Set;
  const std::optional<almanac::Instant>& nautical =
      morning ? events.Nautical.Rise : events.Nautical.Set;
  const bool belowCivil = events.Civil.Stays == AllDay::Below;
  const bool aboveNautical = events.Nautical.Stays == AllDay::Above;

  if (events.Civil.Stays == AllDay::Above) {
    plan.Note = "no twilight: the Sun stays above -6° all day";
    return plan;
  }
  if (events.Nautical.Stays == AllDay::Below) {
    plan.Note = "no twilight: the Sun stays below -12° all day";
    return plan;
  }
  if (civil && nautical) {
    plan.Kind = TwilightKind::Crossings;
    plan.Time = Middle(*civil, *nautical);
  } else if (civil && aboveNautical) {
    // The night's darkest moment, within half a day on the night's side.
    plan.Kind = TwilightKind::LowestInBand;
    const almanac::Instant lowest =
        SunTurn(track, *civil, morning ? -kHalfDay : 0, morning ? 0 : kHalfDay, false);
    plan.Time = Middle(*civil, lowest);
    plan.Note = "the Sun stays above -12°: middle of civil twilight and the Sun's lowest, " +
                SunThen(track, lowest);
  } else if (nautical && belowCivil) {
    // The day's brightest moment, within half a day on the day's side.
    plan.Kind = TwilightKind::HighestInBand;
    const almanac::Instant highest =
        SunTurn(track, *nautical, morning ? 0 : -kHalfDay, morning ? kHalfDay : 0, true);
    plan.Time = Middle(*nautical, highest);
    plan.Note = "the Sun stays below -6°: middle of nautical twilight and the Sun's highest, " +
                SunThen(track, highest);
  } else if (!civil && !nautical && belowCivil && aboveNautical) {
    plan.Kind = TwilightKind::InBandAllDay;
    const almanac::Instant end = almanac::Later(events.Start, 2 * kHalfDay);
    if (PoleOf(track) != Pole::None) {
      // At a pole the altitude follows the declination alone: one way all day.
      const bool climbing = SunAltitude(track, end) > SunAltitude(track, events.Start);
      if (climbing != morning) {
        plan.Kind = TwilightKind::None;
        plan.Note = std::string("no twilight on the Sun's way ") + (morning ? "up" : "down") +
                    ": at the pole it " + (climbing ? "climbs" : "sinks") +
                    " all day, between -6° and -12°";
        return plan;
      }
      plan.Time = Middle(events.Start, end);
      plan.Note = std::string("at the pole the Sun ") + (climbing ? "climbs" : "sinks") +
                  " all day between -6° and -12°: the middle of the day";
    } else {
      const almanac::Instant highest = SunHighestOfDay(track, events.Start);
      const almanac::Instant lowest = SunTurn(track, highest, morning ? -18 * kHour : 6 * kHour,
                                              morning ? -6 * kHour : 18 * kHour, false);
      plan.Time = Middle(lowest, highest);
      plan.Note = "the Sun stays between -6° and -12° all day: middle of its lowest, " +
                  SunThen(track, lowest) + ", and its highest, " + SunThen(track, highest);
    }
  } else {
    const bool civilMissing = !civil && !belowCivil;
    plan.Note = std::string("no ") + (civilMissing ? "civil " : "nautical ") + side + " this day";
    return plan;
  }
  plan.Dr = DrAt(track, *plan.Time);
  const std::vector<SkyBody> sky = SkyAt(track, *plan.Time);
  plan.Bodies = ListedBodies(sky);
  plan.Three = BestThree(plan.Bodies);
  plan.Pair = BestPair(plan.Bodies);
  return plan;
}

}  // namespace sextaro::plan
