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

// AlongRhumb
//   Given:    from         the starting position
//             courseDeg    the true course, degrees
//             distanceNm   nautical miles; negative runs the reciprocal course
//   Returned: the position reached on the rhumb line
//   Notes:    On the sphere with 1' of latitude = 1 NM: dLat = d cos C, and
//             dLon = dLat tan C divided into the difference of meridional
//             parts (Bowditch, rhumb-line sailing), which is mid-latitude
//             sailing in the limit of an east-west course. A run across a
//             pole is not handled: the latitude is limited to +-89.9999.
Position AlongRhumb(const Position& from, double courseDeg, double distanceNm);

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
struct Offset {
  double NorthNm = 0;
  double EastNm = 0;
};
Offset OffsetFrom(const Position& origin, const Position& p);
Position PositionAt(const Position& origin, const Offset& offset);

}  // namespace sextaro::fix
