// The time from the distance: the instant at which the Moon's geocentric
// distance from another body, from the almanac's apparent places, equals a
// cleared distance.
#pragma once

#include <optional>

#include "almanac/FittedAlmanac.h"

namespace sextaro::lunar {

// The geocentric angle between the centres of the Moon and `other`, degrees.
double GeocentricDistanceDeg(almanac::FittedAlmanac& almanac, const almanac::Body& other,
                             const almanac::Instant& instant);

// How far from the watch time the instant is looked for: a watch that has
// run a day wrong is no watch to correct.
inline constexpr double kSearchHours = 12;

struct DistanceTime {
  almanac::Instant Ut;
  double RateArcminPerS = 0;  // the distance's change at that instant, signed
};

// TimeOfDistance
//   Given:    almanac    the places
//             other      the body the distance is measured to
//             distanceDeg the cleared (geocentric) distance
//             near       the instant to look about (the watch time)
//   Returned: the instant within kSearchHours of `near`, nearest it, whose
//             geocentric distance is `distanceDeg`, to a millisecond; none
//             when there is no such instant.
//   Notes:    The distance is sampled every kSampleMinutes for a change of
//             sign, then the crossing found by the Illinois form of false
//             position (Dowell and Jarratt, BIT 11, 1971).
std::optional<DistanceTime> TimeOfDistance(almanac::FittedAlmanac& almanac,
                                           const almanac::Body& other, double distanceDeg,
                                           const almanac::Instant& near);

}  // namespace sextaro::lunar
