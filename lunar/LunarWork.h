// A lunar distance worked to the time: the distance cleared with the bodies'
// places at the DR, the UT at which the almanac's geocentric distance is the
// cleared one, the clearing worked again at that UT until the two agree; the
// watch error, and with an altitude observed, the longitude by a time sight.
#pragma once

#include <optional>
#include <vector>

#include "fix/DeadReckoning.h"
#include "fix/SightWork.h"
#include "lunar/Clearing.h"
#include "lunar/LunarSight.h"
#include "lunar/TimeSight.h"

namespace sextaro::lunar {

// Closer to the Moon than this (centre to centre, cleared) the Moon's
// semi-diameter and parallax are a large part of the distance and the
// clearing's errors from the altitudes grow as the distance shrinks.
inline constexpr double kLeastDistanceDeg = 15;

// A distance whose minute of arc is worth more than this many seconds of
// time (one changing by less than 0.2' a minute) gives no time worth the
// name: a tenth of a minute's error in the sextant is then over half a
// minute of time, over 7' of longitude.
inline constexpr double kMostSecondsPerArcmin = 300;

struct LongitudeByAltitude {
  bool FromMoon = false;  // the Moon's altitude when the other body's was not taken
  double GhaDeg = 0;
  double DecDeg = 0;
  double HoDeg = 0;  // geocentric, of the centre: the clearing's corrected altitude
  TimeSight Sight;
};

struct LunarResult {
  Clearing Cleared;  // worked with the places at the UT found
  almanac::Instant Ut;
  double WatchErrorS = 0;               // watch time minus UT: positive when the watch is fast
  double SensitivitySPerArcmin = 0;     // seconds of time for a minute of arc of distance
  double DistanceRateArcminPerMin = 0;  // the geocentric distance's change, signed
  std::optional<LongitudeByAltitude> Longitude;  // with an altitude observed
};

// WorkLunar
//   Given:    sight     the lunar as observed
//             observer  height of eye, index error, air
//             dr        the DR at the watch time
//   Notes:    Throws LunarRefused for the Moon or Aries as the other body, the
//             Sun from the Moon's far limb (its dark one), a distance out of
//             0 to 180 degrees or less than kLeastDistanceDeg, a negative
//             sextant altitude, no instant within kSearchHours whose distance
//             is the cleared one, a sensitivity beyond kMostSecondsPerArcmin,
//             and what ClearDistance refuses.
LunarResult WorkLunar(const LunarSight& sight, const fix::Observer& observer,
                      const fix::Position& dr);

}  // namespace sextaro::lunar
