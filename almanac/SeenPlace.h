// A body as seen from the Earth's centre at one instant, before it becomes
// what the almanac prints: the one step that both the direct places
// (Almanac.h) and the fitted ones (FittedAlmanac.h) take.
#pragma once

#include "almanac/Almanac.h"
#include "almanac/DateFrame.h"

namespace sextaro::almanac {

// v and d are the changes over the hour that follows.
inline constexpr double kHourSeconds = 3600;

struct SeenPlace {
  double GastDeg = 0;
  EquatorialOfDate Place;
  double PhaseAngleDeg = 0;  // planets: Sun-planet-Earth
  double SunDistanceAu = 0;  // planets
  double RingTiltDeg = 0;    // Saturn
};

// The body in the frame of an instant, from its theory.
SeenPlace SeenIn(const Body& body, const DateFrame& frame);

// What the almanac prints, from the body at an instant and an hour later
// (a star's `hourLater` is not read).
Place PlaceFrom(const Body& body, const SeenPlace& now, const SeenPlace& hourLater);

}  // namespace sextaro::almanac
