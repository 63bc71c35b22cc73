// The plan for one twilight's star sights: a moment while the Sun's centre is
// between -6° and -12° (the horizon still sharp, the stars already out), the
// DR then, the bodies up and the chosen three and pair.
//
// The morning twilight is the Sun's way up through that band, the evening
// twilight its way down. The sight time is the middle of the stretch of that
// way spent inside the band: between civil and nautical twilight where the
// Sun crosses both limits; where it turns inside the band without crossing a
// limit, its lowest (or highest) moment ends the stretch instead. The
// twilight of the day is the first such stretch whose middle falls in the
// day, which may reach into the day before or after.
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

// How the twilight's stretch ends. An end that is not a crossing is the Sun's
// turn, or the end of the span searched (at a pole, where it only climbs or
// sinks).
enum class TwilightKind {
  None,           // no such twilight this day (the note says why)
  Crossings,      // the Sun crosses -12° and -6°
  LowestInBand,   // it crosses -6° only: on this way it stays above -12°
  HighestInBand,  // it crosses -12° only: on this way it stays below -6°
  StaysInBand,    // it crosses neither: on this way it stays between them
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

// The twilights are searched for from this many hours before the day to as
// many after it: the far end of a twilight whose middle the day holds may lie
// there, and so the DR is reckoned there too.
inline constexpr double kTwilightReachH = 12;

// "morning", "evening"
const char* TwilightName(Twilight which);

// "none", "crossings", "sun_lowest_within_limits", "sun_highest_within_limits",
// "sun_stays_within_limits"
const char* TwilightKindName(TwilightKind kind);

// Every navigational star and planet at the track's position then, at any
// altitude.
std::vector<SkyBody> SkyAt(const fix::Track& track, const almanac::Instant& instant);

TwilightPlan PlanTwilight(const fix::Track& track, const DayEvents& events, Twilight which);

}  // namespace sextaro::plan
