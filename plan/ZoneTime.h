// The zone time kept at sea: the zone is the longitude in whole hours
// (round(longitude / 15), east positive), zone time = UT + zone, and the zone
// description a navigator writes is its negative (ZD +5 in 70° W).
#pragma once

#include <string>

#include "almanac/Time.h"
#include "fix/DeadReckoning.h"

namespace sextaro::plan {

// -12 to +12; 180° E is +12 and 180° W is -12, a day apart across the date line.
int ZoneOf(double lonDeg);

// The zone kept aboard at an instant: the zone of the DR then, so that a
// track across the date line changes from +12 to -12 (or back) on the way.
// At a pole, where every meridian meets, there is no zone: 0, and times are UT.
int ZoneAt(const fix::Track& track, const almanac::Instant& instant);

// "+5", "-12", "0": the zone description of a zone.
std::string ZoneDescriptionText(int zone);

// The zone time of an instant: its UT shifted by `zone` hours, rounded to the
// minute.
almanac::CalendarTime ZoneTimeOf(const almanac::Instant& instant, int zone);

// "2026-12-30 07:12": ZoneTimeOf the instant (the UT with no zone).
std::string MinuteText(const almanac::Instant& instant, int zone = 0);

}  // namespace sextaro::plan
