// The plan for one twilight's star sights: a moment while the Sun's centre is
// between -6° and -12° (the horizon still sharp, the stars already out), the
// DR then, the bodies up and the chosen three and pair.
//
// The morning twilight is the Sun's way up through that band, the evening
// twilight its way down. The sight time is the middle of the stretch of that
// way spent inside the band: between civil and nautical twilight where the
// Sun crosses both limits; where it turns inside the band without crossing a
// limit, its lowest (or highest) moment ends the stretch instead.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "almanac/Time.h"
#include "fix/DeadReckoning.h"
#include "plan/DayEvents.h"
#include "plan/Selection.h"

namespace sextaro::plan {

enum class Twilight { Morning, Evening };

// How the Sun's way through the band goes this day.
enum class TwilightKind {
  None,           // no such twilight this day (the note says why)
  Crossings,      // it crosses -12° and -6°
  LowestInBand,   // it crosses -6° only: its lowest is above -12°
  HighestInBand,  // it crosses -12° only: its highest is below -6°
  InBandAllDay,   // it stays between -6° and -12° all day
};

struct TwilightPlan {
  Twilight Which = Twilight::Morning;
  TwilightKind Kind = TwilightKind::None;
  std::optional<almanac::Instant> Time;  // none when there is no such twilight
  std::string Note;                      // why there is none, or how the time was taken
  double SunHcDeg = 0;                   // the Sun's centre then, -12 to -6
  fix::Position Dr;
  std::vector<SkyBody> Bodies;  // listed between 10° and 75°, brightest first
  Choice Three;
  Choice Pair;
};

// "morning", "evening"
const char* TwilightName(Twilight which);

// "none", "crossings", "sun_lowest_within_limits", "sun_highest_within_limits",
// "sun_within_limits_all_day"
const char* TwilightKindName(TwilightKind kind);

// Every navigational star and planet at the track's position then, at any
// altitude.
std::vector<SkyBody> SkyAt(const fix::Track& track, const almanac::Instant& instant);

TwilightPlan PlanTwilight(const fix::Track& track, const DayEvents& events, Twilight which);

}  // namespace sextaro::plan
