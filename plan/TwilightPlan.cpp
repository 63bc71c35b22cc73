#include "plan/TwilightPlan.h"

#include "plan/RootSearch.h"
#include "plan/Sky.h"

namespace sextaro::plan {

namespace {

constexpr double kHalfNight = 12 * 3600;

almanac::Instant Middle(const almanac::Instant& a, const almanac::Instant& b) {
  return almanac::Later(a, fix::HoursBetween(a, b) * 1800);
}

}  // namespace

const char* TwilightName(Twilight which) {
  return which == Twilight::Morning ? "morning" : "evening";
}

std::vector<SkyBody> SkyAt(const fix::Track& track, const almanac::Instant& instant) {
  const fix::Position at = fix::DeadReckon(track, instant);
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
  const std::optional<almanac::Instant>& civil = morning ? events.Civil.Rise : events.Civil.Set;
  const std::optional<almanac::Instant>& nautical =
      morning ? events.Nautical.Rise : events.Nautical.Set;
  if (!civil) {
    plan.Note = events.Civil.Stays == AllDay::Above ? "no twilight: the Sun stays above -6° all day"
                : events.Civil.Stays == AllDay::Below
                    ? "no twilight: the Sun stays below -6° all day"
                    : std::string("no civil ") + (morning ? "dawn" : "dusk") + " this day";
    return plan;
  }
  if (nautical) {
    plan.Time = Middle(*civil, *nautical);
  } else if (events.Nautical.Stays == AllDay::Above) {
    // The night's darkest moment, within half a day on the night's side.
    const double from = morning ? -kHalfNight : 0;
    const double lowest =
        FindMinimum([&](double s) { return SunAltitude(track, almanac::Later(*civil, s)); }, from,
                    from + kHalfNight);
    plan.Time = Middle(*civil, almanac::Later(*civil, lowest));
    plan.Note = "the Sun stays above -12°: middle of civil twilight and the Sun's lowest";
  } else {
    plan.Note = std::string("no nautical ") + (morning ? "dawn" : "dusk") + " this day";
    return plan;
  }
  plan.Dr = fix::DeadReckon(track, *plan.Time);
  const std::vector<SkyBody> sky = SkyAt(track, *plan.Time);
  plan.Bodies = ListedBodies(sky);
  plan.Three = BestThree(plan.Bodies);
  plan.Pair = BestPair(plan.Bodies);
  return plan;
}

}  // namespace sextaro::plan
