// The DR at and near a pole. At a pole every direction is south (north at the
// South Pole): a longitude and a course have no meaning there, and a rhumb
// line ends there. A DR at rest at a pole stays the pole, with the longitude
// it was given kept only to reckon azimuths by; a run that reaches a pole is
// not followed past it.
#pragma once

#include <optional>

#include "almanac/Time.h"
#include "fix/DeadReckoning.h"

namespace sextaro::plan {

enum class Pole { None, North, South };

// The pole where a track rests (no run), or None.
Pole PoleOf(const fix::Track& track);

// "the North Pole", "the South Pole"
const char* PoleName(Pole pole);

// The DR at `when`: the track's own position when it does not move (also at a
// pole), else the dead reckoning along its rhumb line.
fix::Position DrAt(const fix::Track& track, const almanac::Instant& when);

// HoursToPole
//   Given:    track            the DR track
//             fromH, toH       hours from the track's time (fromH <= toH)
//   Returned: the hours from the track's time at which its run is at a pole,
//             the one nearest the track's time within [fromH, toH], or none
//   Notes:    The latitude along a rhumb line changes by d cos C (1' = 1 NM),
//             so it reaches 90° at a time found in closed form. A track at rest
//             never reaches one; a run that starts at a pole does at 0.
std::optional<double> HoursToPole(const fix::Track& track, double fromH, double toH);

}  // namespace sextaro::plan
