// Angles and times written as a user writes them, in each of the forms the
// companion reads, so that the cases differ in form as well as in value.
// Every text is valid in form; whether its value is in range is the case's
// business.
#pragma once

#include <chrono>
#include <string>

#include "tests/property/Random.h"

namespace sextaro::testing {

enum class AngleNames {
  Latitude,   // N or S (or a minus sign for S)
  Longitude,  // E or W (or a minus sign for W)
  Unnamed,    // hour angles, altitudes, azimuths: not negative
};

// An angle given in tenths of an arc-minute (negative: south or west), as
// "41 17.5 N", "41°17.5'N", "41-17.5N", "41.2917N", "-41.2917" or "41 17 30 N".
std::string AngleText(long tenthsOfArcmin, AngleNames names, Random& random);

// A random angle from -limitDeg to limitDeg (or 0 up to limitDeg when
// unnamed), in tenths of an arc-minute; one in six is an edge: 0, the limit or
// a tenth inside it.
long AngleTenths(int limitDeg, AngleNames names, Random& random);

using Seconds = std::chrono::sys_seconds;

// 1900-01-01T00:00:00Z to 2100-12-31T23:59:59Z.
Seconds FirstSecond();
Seconds LastSecond();

// A random second of those years; one in ten near either end.
Seconds RandomSecond(Random& random);

// "2026-12-30T17:05:12Z", "2026-12-30 17:05:12" or "2026-12-30T17:05Z" (the
// seconds dropped only where they are 0).
std::string TimeText(Seconds when, Random& random);
// A random second's text, one in six with tenths of a second.
std::string RandomTimeText(Random& random);
// The first form always.
std::string IsoTimeText(Seconds when);
// "2026-12-30".
std::string DateText(std::chrono::sys_days day);

}  // namespace sextaro::testing
