#include "navmath/Triangle.h"

#include <cmath>

namespace sextaro {

namespace {

// Degrees to radians, an extended intermediate.
Extended Rad(double degrees) {
  return Extended{degrees} / kDegPerRad;
}

// Radians stored as a double, then turned into degrees.
double Deg(double radians) {
  return Store(Extended{radians} * kDegPerRad);
}

}  // namespace

SinCos SinCosOf(double degrees) {
  const Extended x = Rad(degrees);
  return {std::sin(x), std::cos(x)};
}

// ArcSin
//   Given:    x, strictly inside (-1, 1)
//   Returned: the arc sine in radians, stored as a double
//   Notes:    atan(x / sqrt(1 - x^2)) with the radicand formed as (-x) * x + 1.
//             No range checking: callers clamp first.
double ArcSin(double x) {
  const Extended radicand = Extended{-x} * x + 1;
  if (radicand < 0) FatalStop(kIllegalFunctionCall);
  return Store(std::atan(Quotient(x, std::sqrt(radicand))));
}

// ArcCos
//   Given:    x, strictly inside (-1, 1)
//   Returned: the arc cosine in radians, stored as a double
//   Notes:    pi / 2 - ArcSin(x), with pi / 2 formed from the double pi.
double ArcCos(double x) {
  return Store(Extended{kPi} / 2 - ArcSin(x));
}

// AltitudeClamp
//   Given:    s, the sine of an altitude as stored
//   Returned: s limited to +-0.9999999999
//   Notes:    Two tests one after the other, the upper limit first.
double AltitudeClamp(double s) {
  if (s >= 0.9999999999) s = 0.9999999999;
  if (s <= -0.9999999999) s = -0.9999999999;
  return s;
}

// AzimuthClamp
//   Given:    c, the cosine of an azimuth as stored
//   Returned: c, or +-0.9999999999 when c is at or beyond +-1
//   Notes:    Values between 0.9999999999 and 1 pass unchanged.
double AzimuthClamp(double c) {
  if (c >= 1) {
    c = 0.9999999999;
  } else if (c <= -1) {
    c = -0.9999999999;
  }
  return c;
}

// AltitudeOf
//   Given:    lat  latitude, degrees, negative for contrary names
//             dec  declination, degrees, never negative
//             ha   hour angle, degrees (only its cosine is used)
//   Returned: Hc, degrees; at most 89.99918971528191 in magnitude
//   Notes:    s = cos L cos d cos t + sin L sin d, the cosines multiplied left
//             to right; s is stored, clamped, and its arc sine stored in
//             radians before the conversion.
double AltitudeOf(double lat, double dec, double ha) {
  return AltitudeOf(SinCosOf(lat), SinCosOf(dec), SinCosOf(ha));
}

double AltitudeOf(const SinCos& l, const SinCos& d, const SinCos& t) {
  const double s = Store(l.Cos * d.Cos * t.Cos + l.Sin * d.Sin);
  return Deg(ArcSin(AltitudeClamp(s)));
}

// AzimuthOf
//   Given:    lat, dec, ha     as for AltitudeOf
//             hc               the altitude AltitudeOf gave for them, degrees
//             contraryNames    true when LatName and DecName differ
//   Returned: Z, degrees, 0 to 180
//   Notes:    c = (sin d cos L - cos d cos t sin L) / cos H, stored and
//             clamped. Z is measured from the pole named like the declination,
//             turned to 180 - Z when lat < 0 with contrary names; a latitude of
//             zero (also -0) is never turned.
double AzimuthOf(double lat, double dec, double ha, double hc, bool contraryNames) {
  return AzimuthOf(lat, SinCosOf(lat), SinCosOf(dec), SinCosOf(ha), hc, contraryNames);
}

double AzimuthOf(double lat, const SinCos& l, const SinCos& d, const SinCos& t, double hc,
                 bool contraryNames) {
  const double c = Store(Quotient(d.Sin * l.Cos - d.Cos * t.Cos * l.Sin, std::cos(Rad(hc))));
  double z = Deg(ArcCos(AzimuthClamp(c)));
  // Contrary names: measure from the latitude's pole.
  if (lat < 0 && contraryNames) z = Store(180 - Extended{z});
  return z;
}

// ZnFromZ
//   Given:    z     the finished azimuth angle, degrees
//             name  "N" for the North rules; any other text takes the South rules
//             lha   local hour angle, 0 to 360; above 180 is East
//   Returned: Zn, degrees
//   Notes:    An lha of exactly 0 or 180 is West, 360 is East.
double ZnFromZ(double z, const std::string& name, double lha) {
  const bool east = lha > 180;
  if (name == "N") return east ? z : Store(360 - Extended{z});
  return east ? Store(180 - Extended{z}) : Store(180 + Extended{z});
}

// SolveDirect
//   Given:    lat, dec          signed degrees (only magnitudes are used)
//             lha               local hour angle, degrees, 0 to 360
//             latName, decName  the names; contrary when the texts differ
//   Returned: Hc, Z and Zn, degrees
//   Notes:    The verification of a sight reduction. The sine of the altitude is
//             sin d sin L + cos d cos lha cos L and takes the azimuth clamp, not
//             the altitude clamp. Contrary names turn Z to pi - Z in radians at
//             every latitude, the equator included. Zn follows latName alone:
//             "N" the North rules, any other text the South rules.
DirectSolution SolveDirect(double lat, double dec, double lha, const std::string& latName,
                           const std::string& decName) {
  const bool contrary = latName != decName;
  const double latMagnitude = std::fabs(lat);
  const double signedLat = contrary ? -latMagnitude : latMagnitude;
  const Extended l = Rad(signedLat);
  const Extended d = Rad(std::fabs(dec));
  const Extended t = Rad(lha);

  const double s = Store(std::sin(d) * std::sin(l) + std::cos(d) * std::cos(t) * std::cos(l));
  const double hc = Deg(ArcSin(AzimuthClamp(s)));

  const double c = Store(Quotient(
      std::sin(d) * std::cos(l) - std::cos(d) * std::cos(t) * std::sin(l), std::cos(Rad(hc))));
  double zRad = ArcCos(AzimuthClamp(c));
  // Contrary names: measure from the latitude's pole.
  if (contrary) zRad = Store(Extended{kPi} - zRad);
  const double z = Deg(zRad);
  return {hc, z, ZnFromZ(z, latName, lha)};
}

// GreatCircleDistance
//   Given:    lat1, lon1, lat2, lon2  degrees, north and east positive
//   Returned: the distance, degrees of arc
//   Notes:    cos D = sin phi1 sin phi2 + cos phi1 cos phi2 cos(lambda1 - lambda2),
//             the longitudes converted to radians before their difference is
//             taken. cos D is stored; at or above 1 it becomes 0.999999999999,
//             at or below -1 (only rounding brings that about, at the
//             antipode) -0.999999999999, so the arc cosine stays in its domain.
double GreatCircleDistance(double lat1, double lon1, double lat2, double lon2) {
  const Extended phi1 = Rad(lat1);
  const Extended phi2 = Rad(lat2);
  const Extended dLambda = Rad(lon1) - Rad(lon2);
  double c =
      Store(std::sin(phi1) * std::sin(phi2) + std::cos(phi1) * std::cos(phi2) * std::cos(dLambda));
  if (c >= 1) c = 0.999999999999;
  if (c <= -1) c = -0.999999999999;
  return Deg(ArcCos(c));
}

// SolveStar
//   Given:    lat  latitude magnitude, degrees
//             alt  observed altitude magnitude, degrees
//             az   azimuth angle, degrees
//   Returned: Dec, signed (positive for the latitude's name), and the meridian
//             angle Ha, 0 to 180, degrees
//   Notes:    The triangle of AltitudeOf and AzimuthOf with the altitude in the
//             place of the declination and the azimuth angle in the place of
//             the hour angle: the altitude clamp on the sine of Dec, the azimuth
//             clamp on the cosine of Ha, no contrary-name turn.
StarSolution SolveStar(double lat, double alt, double az) {
  const double dec = AltitudeOf(lat, alt, az);
  return {dec, AzimuthOf(lat, alt, az, dec, false)};
}

}  // namespace sextaro
