/*
 * Turns a stretch of the Sun's way through the band into a star-sight plan. PlanTwilight goes
 * through the stretches in time order, keeps the first whose middle falls in the day, and takes
 * the Sun's altitude, the DR, the sky and the chosen bodies at that one moment. Which ends of the
 * stretch are crossings settles both the kind and the note, so KindOf and NoteOf must branch
 * alike. When no stretch is kept, the day's events supply the reason instead.
 */
#include "plan/TwilightPlan.h"

#include <cstdio>

#include "plan/PoleTrack.h"
#include "plan/Sky.h"
#include "plan/SunBand.h"
#include "plan/ZoneTime.h"

namespace sextaro::plan {

namespace {

constexpr double kDay = 86400;
constexpr double kMargin = kTwilightReachH * 3600;

// Half the gap in seconds is its hours times 1800: ends 0.8 h apart give a step of 1440 s. The gap
// is signed, so in the evening, when the dark end is the later one, the step from it goes
// backwards.
almanac::Instant Middle(const almanac::Instant& a, const almanac::Instant& b) {
  return almanac::Later(a, fix::HoursBetween(a, b) * 1800);
}

double SecondsFrom(const almanac::Instant& a, const almanac::Instant& b) {
  return fix::HoursBetween(a, b) * 3600;
}

// "the Sun's lowest, -11.43° at 2026-12-21 11:58 UT": two decimals, so that a
// turn just inside a limit does not print as the limit.
std::string EndText(const BandEnd& end, bool dark) {
  char altitude[16];
  std::snprintf(altitude, sizeof altitude, "%.2f°", end.AltitudeDeg + 0.0);
  const std::string then = std::string(altitude) + " at " + MinuteText(end.Time) + " UT";
  if (end.Kind == BandEndKind::Turn)
    return (dark ? "the Sun's lowest, " : "the Sun's highest, ") + then;
  return "the Sun at " + then;
}

// How the sight time of a stretch was taken, or "" for the plain case of two
// crossings within the day.
std::string NoteOf(const BandStretch& s, const DayEvents& events, bool morning) {
  const bool darkCrossed = s.Dark.Kind == BandEndKind::Crossing;
  const bool lightCrossed = s.Light.Kind == BandEndKind::Crossing;
  const std::string side = morning ? "dawn" : "dusk";
  if (darkCrossed && lightCrossed) {
    // The middle can lie in the day while an end does not: nautical dawn at 23:50 the day before
    // and civil dawn at 00:30 give a middle of 00:10, with the dark end at -600 s. The first end
    // found outside gives the note.
    for (const auto& [end, name] : {std::pair{s.Dark, "nautical "}, std::pair{s.Light, "civil "}}) {
      const double at = SecondsFrom(events.Start, end.Time);
      if (at < 0 || at > kDay) {
        return name + side + " falls outside the day, at " + MinuteText(end.Time) + " UT";
      }
    }
    return "";
  }
  if (lightCrossed) {
    return "the Sun stays above -12°: middle of civil twilight and " + EndText(s.Dark, true);
  }
  if (darkCrossed) {
    return "the Sun stays below -6°: middle of nautical twilight and " + EndText(s.Light, false);
  }
  return "the Sun stays between -6° and -12°: middle of " + EndText(s.Dark, true) + ", and " +
         EndText(s.Light, false);
}

TwilightKind KindOf(const BandStretch& s) {
  const bool darkCrossed = s.Dark.Kind == BandEndKind::Crossing;
  const bool lightCrossed = s.Light.Kind == BandEndKind::Crossing;
  if (darkCrossed && lightCrossed) return TwilightKind::Crossings;
  if (lightCrossed) return TwilightKind::LowestInBand;
  if (darkCrossed) return TwilightKind::HighestInBand;
  return TwilightKind::StaysInBand;
}

// Why a day has no such twilight.
std::string NoneNote(const fix::Track& track, const DayEvents& events, Twilight which) {
  // The day-long cases come first because they rule out both twilights; the later texts speak of
  // the one asked for.
  if (events.Civil.Stays == AllDay::Above) return "no twilight: the Sun stays above -6° all day";
  if (events.Nautical.Stays == AllDay::Below) {
    return "no twilight: the Sun stays below -12° all day";
  }
  const std::string none = std::string("no ") + TwilightName(which) + " twilight this day";
  if (PoleOf(track) == Pole::None) return none;
  return none + ": at the pole the Sun " +
         (which == Twilight::Morning ? "only sinks" : "only climbs") + " this day";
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
    case TwilightKind::StaysInBand:
      return "sun_stays_within_limits";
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
    // A body without a magnitude counts as 6, which costs it 30° in the choice, against 5° for
    // magnitude 1.
    sky.push_back({body.Name, body.Kind, h.HcDeg, h.ZnDeg, place.Magnitude.value_or(6)});
  }
  return sky;
}

TwilightPlan PlanTwilight(const fix::Track& track, const DayEvents& events, Twilight which) {
  const bool morning = which == Twilight::Morning;
  TwilightPlan plan;
  plan.Which = which;
  // The first stretch of the Sun's way through the band whose middle falls
  // in the day.
  const almanac::Instant from = almanac::Later(events.Start, -kMargin);
  for (const BandStretch& s : SunBandStretches(track, from, kDay + 2 * kMargin, morning,
                                               kNauticalAltitudeDeg, kCivilAltitudeDeg)) {
    const almanac::Instant middle = Middle(s.Dark.Time, s.Light.Time);
    const double at = SecondsFrom(events.Start, middle);
    // Both limits of the day are included, so a middle at exactly 0 or 86400 s is kept.
    if (at < 0 || at > kDay) continue;
    plan.Kind = KindOf(s);
    plan.Time = middle;
    plan.Note = NoteOf(s, events, morning);
    break;
  }
  // An empty Time marks that no stretch was kept; Kind is then still None, and returning here
  // keeps the dereferences below valid.
  if (!plan.Time) {
    plan.Note = NoneNote(track, events, which);
    return plan;
  }
  plan.SunHcDeg = SunAltitude(track, *plan.Time);
  plan.Dr = DrAt(track, *plan.Time);
  const std::vector<SkyBody> sky = SkyAt(track, *plan.Time);
  plan.Bodies = ListedBodies(sky);
  // The 15° to 70° of the choice lies inside the listed 10° to 75°, so the shortened list loses no
  // candidate.
  plan.Three = BestThree(plan.Bodies);
  plan.Pair = BestPair(plan.Bodies);
  return plan;
}

}  // namespace sextaro::plan
