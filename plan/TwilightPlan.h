// The plan for one twilight's star sights: the moment half-way between civil
// and nautical twilight (the horizon still sharp, the stars already out), the
// DR then, the bodies up and the chosen three and pair.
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

struct TwilightPlan {
  Twilight Which = Twilight::Morning;
  std::optional<almanac::Instant> Time;  // none when there is no such twilight
  std::string Note;                      // why there is none, or how the time was taken
  fix::Position Dr;
  std::vector<SkyBody> Bodies;  // listed between 10° and 75°, brightest first
  Choice Three;
  Choice Pair;
};

// "morning", "evening"
const char* TwilightName(Twilight which);

// Every navigational star and planet at the track's position then, at any
// altitude.
std::vector<SkyBody> SkyAt(const fix::Track& track, const almanac::Instant& instant);

// The sight time is the middle of civil and nautical twilight. Where the Sun
// never reaches -12° (twilight all night) the Sun's lowest moment of the
// night stands in for the nautical twilight.
TwilightPlan PlanTwilight(const fix::Track& track, const DayEvents& events, Twilight which);

}  // namespace sextaro::plan
