// Dead reckoning: a position carried along a course at a speed, by the rhumb
// line (the course held steady on the compass), and the plane offsets
// between two nearby positions used to plot them.
//
// Latitudes north positive, longitudes east positive (-180 to 180), courses
// true degrees from north, distances nautical miles, speeds knots.
#pragma once

#include "almanac/Time.h"

namespace sextaro::fix {

struct Position {
  double LatDeg = 0;
  double LonDeg = 0;
};

// Nautical miles north and east of a position.
struct Offset {
  double NorthNm = 0;
  double EastNm = 0;
};

// AlongRhumb
//   Given:    from         the starting position
//             courseDeg    the true course, degrees
//             distanceNm   nautical miles; negative runs the reciprocal course
//   Returned: the position reached on the rhumb line
//   Notes:    On the sphere with 1' of latitude = 1 NM: dLat = d cos C, and
//             dLon = dLat tan C divided into the difference of meridional
//             parts (Bowditch, rhumb-line sailing), which is mid-latitude
//             sailing in the limit of an east-west course. A course due north
//             or south runs along the meridian, over a pole and down the
//             meridian opposite. Any other rhumb line spirals into a pole
//             with no end to its longitude: a run that reaches one stops
//             there (RhumbReachesPole says when), its longitude undefined
//             and given as the start's.
Position AlongRhumb(const Position& from, double courseDeg, double distanceNm);

// Whether the rhumb line of AlongRhumb reaches a pole within the run (or
// starts at one) on a course other than due north or south, where it has
// no longitude.
bool RhumbReachesPole(const Position& from, double courseDeg, double distanceNm);

// A position at a pole, where the longitude means nothing.
bool AtPole(const Position& p);

// GreatCircleStep
//   Given:    from         a position
//             offset       nautical miles north and east at `from`
//   Returned: the position the length of the offset away along the great
//             circle of its bearing (the spherical direct problem: sin lat2
//             = sin lat1 cos d + cos lat1 sin d cos B), across a pole when it
//             leads there; latitudes within +-90, longitudes within +-180.
Position GreatCircleStep(const Position& from, const Offset& offset);

// The great-circle distance between two positions, nautical miles.
double DistanceNm(const Position& a, const Position& b);

// The dead-reckoning track: a position at one time and the run that follows.
struct Track {
  Position At;
  almanac::Instant Time;
  double CourseDeg = 0;
  double SpeedKn = 0;
};

// Hours from a to b (negative when b is earlier), on UT1.
double HoursBetween(const almanac::Instant& a, const almanac::Instant& b);

// The DR at `when`, earlier or later than the track's time.
Position DeadReckon(const Track& track, const almanac::Instant& when);

// A position as plane offsets from an origin, in nautical miles north and
// east (the local flat chart, east scaled by the cosine of the origin's
// latitude), and back. Good for the few tens of miles of a plotting sheet.
Offset OffsetFrom(const Position& origin, const Position& p);
Position PositionAt(const Position& origin, const Offset& offset);

}  // namespace sextaro::fix
