// The Earth at an instant, and the reduction of a direction seen from its
// centre to the true equator and equinox of date (IAU 2000B nutation, good to
// a milliarcsecond, far below the almanac's 0.1').
#pragma once

#include "almanac/Time.h"

namespace sextaro::almanac {

struct DateFrame {
  double Rbpn[3][3] = {};       // GCRS to the true equator and equinox of date
  double GastDeg = 0;           // Greenwich apparent sidereal time, 0 to 360
  double EqEqDeg = 0;           // the equation of the equinoxes, GAST - GMST
  double EarthHelio[3] = {};    // heliocentric position of the Earth, AU (ICRS axes)
  double EarthBary[3] = {};     // barycentric position of the Earth, AU
  double EarthBaryVel[3] = {};  // barycentric velocity of the Earth, AU/day
  double TtJd1 = 0;
  double TtJd2 = 0;
};

DateFrame FrameAt(const Instant& instant);

// Greenwich mean sidereal time (IAU 2000), degrees 0 to 360.
double GmstDeg(const Instant& instant);

// Right ascension (0 to 360) and declination of date in degrees, and the
// distance in AU, of a geocentric vector in GCRS axes.
struct EquatorialOfDate {
  double RaDeg = 0;
  double DecDeg = 0;
  double DistanceAu = 0;
};
EquatorialOfDate OfDate(const DateFrame& frame, const double gcrs[3]);

// The apparent direction of a body whose light left it where `geometric`
// (geocentric, AU, already corrected for light time) says: annual aberration
// by the Earth's barycentric velocity. Returns a unit vector.
void Aberrate(const DateFrame& frame, const double geometric[3], double apparent[3]);

// The light time in days over `distanceAu`.
double LightTimeDays(double distanceAu);

// ERFA's C interface takes its inputs through pointers to non-const and never
// writes through them.
inline double* In(const double* p) {
  return const_cast<double*>(p);
}
inline double (*In(const double (*m)[3]))[3] {
  return const_cast<double(*)[3]>(m);
}

}  // namespace sextaro::almanac
