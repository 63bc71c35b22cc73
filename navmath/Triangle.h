// The navigational triangle: altitude and azimuth angle from latitude,
// declination and hour angle, and the true azimuth from the azimuth angle.
//
// Angles are decimal degrees in doubles; radians occur only inside a formula
// (degrees / DegPerRad on the way in, radians * DegPerRad on the way out).
#pragma once

#include <string>

#include "arithmetic/Precision.h"

namespace sextaro {

// The interactive program's own constants, apart from the companion's
// (angles/AngleMath.h): its screens' last digits follow from this double pi
// and the exact arithmetic written with it, so they stay as they are.
inline constexpr double kPi = 3.141592653589793;
inline constexpr double kDegPerRad = 360 / (2 * kPi);  // 57.29577951308232

// Radians, for x strictly inside (-1, 1); callers clamp first.
double ArcSin(double x);
double ArcCos(double x);

// The altitude clamp, on the sine of an altitude: at most +-0.9999999999.
double AltitudeClamp(double s);
// The azimuth clamp, on the cosine of an azimuth: only values at or beyond +-1
// become +-0.9999999999.
double AzimuthClamp(double c);

// The sine and cosine of an angle in degrees, each of the angle in radians as
// an extended value: what the triangle's formulas take of their arguments.
struct SinCos {
  Extended Sin;
  Extended Cos;
};
SinCos SinCosOf(double degrees);

// Hc in degrees. lat is negative for contrary names, dec never negative; only
// the cosine of ha is used.
double AltitudeOf(double lat, double dec, double ha);
// The same from the sines and cosines of the three, for a caller that keeps
// them (a table page uses each one many times).
double AltitudeOf(const SinCos& lat, const SinCos& dec, const SinCos& ha);

// Z in degrees, 0 to 180, measured from the pole named like the declination,
// or like the latitude when lat < 0 and the names differ.
double AzimuthOf(double lat, double dec, double ha, double hc, bool contraryNames);
// The same from the sines and cosines; lat itself decides the turn.
double AzimuthOf(double lat, const SinCos& latSinCos, const SinCos& dec, const SinCos& ha,
                 double hc, bool contraryNames);

// Zn from the finished azimuth angle z: lha above 180 is East, else West.
// name "N" takes the North rules, any other text the South rules.
double ZnFromZ(double z, const std::string& name, double lha);

// The direct solution that checks a sight reduction: the azimuth clamp on the
// altitude's sine as well, the contrary-name turn applied as pi - Z at every
// latitude, and the true azimuth by latName alone.
struct DirectSolution {
  double Hc;
  double Z;
  double Zn;
};
DirectSolution SolveDirect(double lat, double dec, double lha, const std::string& latName,
                           const std::string& decName);

// Great-circle distance in degrees between two positions (north and east
// positive). The cosine is kept inside the arc cosine's domain.
double GreatCircleDistance(double lat1, double lon1, double lat2, double lon2);

// Star identification: the triangle solved with the observed altitude in the
// place of the declination and the azimuth angle in the place of the hour
// angle. lat and alt are the magnitudes the caller formed. Dec is signed
// (positive for the latitude's name), Ha is 0 to 180.
struct StarSolution {
  double Dec;
  double Ha;
};
StarSolution SolveStar(double lat, double alt, double az);

}  // namespace sextaro
