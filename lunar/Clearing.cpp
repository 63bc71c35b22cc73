#include "lunar/Clearing.h"

#include <cmath>
#include <limits>
#include <string>

#include "angles/AngleMath.h"
#include "angles/AngleWriter.h"
#include "fix/AltitudeCorrections.h"
#include "lunar/SkyVector.h"

namespace sextaro::lunar {
namespace {

using angles::ToDeg;
using angles::ToRad;

// The Earth's polar radius over its equatorial one (IERS 2003, f = 1/298.25642).
constexpr double kPolarOverEquatorial = 1 - 1 / 298.25642;

// The observer's place from the Earth's centre in equatorial radii, in the
// frame of the geodetic zenith (east, north, up): rho cos phi' and
// rho sin phi' at sea level (Meeus, ch. 11), turned from the equator's plane
// into the horizon's. North of the equator the centre lies a little to the
// north of the nadir, the vector a little south of the zenith.
Vec3 ObserverFromCentre(double latDeg) {
  const double phi = ToRad(latDeg);
  const double u = std::atan(kPolarOverEquatorial * std::tan(phi));
  const double rhoSin = kPolarOverEquatorial * std::sin(u);
  const double rhoCos = std::cos(u);
  return {0, -rhoCos * std::sin(phi) + rhoSin * std::cos(phi),
          rhoCos * std::cos(phi) + rhoSin * std::sin(phi)};
}

// How far along the direction `toward` from the observer the body stands,
// being `geocentric` radii from the centre: |observer + t toward| = geocentric.
double TopocentricDistance(const Vec3& observer, const Vec3& toward, double geocentric) {
  const double b = Dot(observer, toward);
  return -b + std::sqrt(b * b - Dot(observer, observer) + geocentric * geocentric);
}

// The apparent altitude whose refraction lifts it from the true altitude
// `trueAltDeg`: a = h - R(a), the refraction's slope being well below one.
double ApparentFromTrue(double trueAltDeg, const fix::Observer& o) {
  double a = trueAltDeg;
  for (int i = 0; i < 12; ++i)
    a = trueAltDeg - fix::Refraction(a, o.TemperatureC, o.PressureHpa) / 60;
  return a;
}

// The rate at which refraction shrinks a small vertical angle at the
// apparent altitude a: d(R)/da, negative (the lower limb is lifted more).
double RefractionSlope(double apparentAltDeg, const fix::Observer& o) {
  constexpr double kStepDeg = 0.05;
  const double below = fix::Refraction(apparentAltDeg - kStepDeg, o.TemperatureC, o.PressureHpa);
  const double above = fix::Refraction(apparentAltDeg + kStepDeg, o.TemperatureC, o.PressureHpa);
  return -(above - below) / 60 / (2 * kStepDeg);
}

// A body's steps from its apparent centre altitude (or from its computed
// place) through the air and the parallax; the contraction comes later,
// once the direction to the other body is known.
struct Worked {
  BodyClearing Steps;
  Vec3 Topocentric;  // unit, airless, from the ship
  double TopocentricRadii = std::numeric_limits<double>::infinity();
};

void FromCentre(Worked& w, const fix::Observer& o, const Vec3& observer, const BodySeen& seen) {
  BodyClearing& s = w.Steps;
  s.RefractionArcmin = fix::Refraction(s.ApparentAltDeg, o.TemperatureC, o.PressureHpa);
  s.TopocentricAltDeg = s.ApparentAltDeg + s.RefractionArcmin / 60;
  w.Topocentric = FromAltAz(s.TopocentricAltDeg, s.AzimuthDeg);
  if (std::isinf(seen.DistanceEarthRadii)) {
    s.GeocentricAltDeg = s.TopocentricAltDeg;
    return;
  }
  w.TopocentricRadii = TopocentricDistance(observer, w.Topocentric, seen.DistanceEarthRadii);
  const Vec3 fromCentre = Plus(observer, w.Topocentric, w.TopocentricRadii);
  s.GeocentricAltDeg = AltitudeDeg(fromCentre);
  s.ParallaxArcmin = (s.GeocentricAltDeg - s.TopocentricAltDeg) * 60;
  if (seen.SdArcmin > 0) {
    const double sinSd = std::sin(ToRad(seen.SdArcmin / 60));
    const double seenSd = ToDeg(std::asin(sinSd * seen.DistanceEarthRadii / w.TopocentricRadii));
    s.AugmentationArcmin = seenSd * 60 - seen.SdArcmin;
  }
}

Worked WorkBody(const fix::Observer& o, const Vec3& observer, const BodySeen& seen) {
  Worked w;
  BodyClearing& s = w.Steps;
  s.HsDeg = seen.HsDeg;
  s.AzimuthDeg = seen.AzimuthDeg;
  s.SdArcmin = seen.SdArcmin;
  if (!seen.HsDeg) {
    // Computed: the geocentric direction moved to the ship, then lifted by the air.
    const Vec3 geocentric = FromAltAz(seen.GeocentricAltDeg, seen.AzimuthDeg);
    Vec3 topocentric = geocentric;
    if (!std::isinf(seen.DistanceEarthRadii))
      topocentric = Plus(Scaled(geocentric, seen.DistanceEarthRadii), observer, -1);
    // Below the horizon the refraction formula holds no more: the body is
    // refused on its true altitude (CheckHighEnough).
    const double trueAltDeg = AltitudeDeg(topocentric);
    s.ApparentAltDeg = trueAltDeg;
    if (trueAltDeg < 0) return w;
    s.ApparentAltDeg = ApparentFromTrue(trueAltDeg, o);
    FromCentre(w, o, observer, seen);
    return w;
  }
  s.IndexArcmin = fix::IndexCorrection(o.IndexErrorArcmin);
  s.DipArcmin = fix::Dip(o.HeightOfEyeM);
  const double limbDeg = *seen.HsDeg + (s.IndexArcmin + s.DipArcmin) / 60;
  // The centre stands the seen semi-diameter above the lower limb; that
  // depends on the distance from the ship, which depends on the altitude:
  // three rounds settle it.
  s.ApparentAltDeg = limbDeg;
  for (int i = 0; i < 3; ++i) {
    s.ApparentAltDeg = limbDeg + (s.SdArcmin + s.AugmentationArcmin) / 60;
    FromCentre(w, o, observer, seen);
  }
  return w;
}

void CheckHighEnough(const BodyClearing& s, LunarRefused::About about, const std::string& name) {
  if (s.ApparentAltDeg >= kLowestLunarAltitudeDeg) return;
  const std::string why = s.ApparentAltDeg < 0
                              ? ", below the horizon"
                              : ", below the " + angles::DegMinText(kLowestLunarAltitudeDeg) +
                                    " a lunar needs: the refraction is uncertain "
                                    "so low";
  throw LunarRefused(s.HsDeg ? about : LunarRefused::About::Time,
                     name + " is " + (s.HsDeg ? "observed" : "computed at the DR") + " at " +
                         angles::DegMinText(s.ApparentAltDeg) + why);
}

// cos of the angle at body 1 between its vertical circle and the great
// circle to body 2, from the apparent altitudes and distance.
double CosAngleFromVertical(double alt1Deg, double alt2Deg, double distanceDeg) {
  const double h1 = ToRad(alt1Deg);
  const double h2 = ToRad(alt2Deg);
  const double d = ToRad(distanceDeg);
  return (std::sin(h2) - std::sin(h1) * std::cos(d)) / (std::cos(h1) * std::sin(d));
}

// The difference of azimuth from the apparent altitudes and distance; the
// readings are a tenth of a minute at best, so a cosine a little past one is
// one.
double AzimuthDifferenceDeg(double alt1Deg, double alt2Deg, double distanceDeg) {
  const double h1 = ToRad(alt1Deg);
  const double h2 = ToRad(alt2Deg);
  const double c =
      (std::cos(ToRad(distanceDeg)) - std::sin(h1) * std::sin(h2)) / (std::cos(h1) * std::cos(h2));
  // One minute of arc in the distance or the altitudes, at the worst.
  constexpr double kSlackDeg = 1.0 / 60;
  const double lowest = std::fabs(alt1Deg - alt2Deg);
  const double highest = 180 - std::fabs(alt1Deg + alt2Deg);
  if (distanceDeg < lowest - kSlackDeg)
    throw LunarRefused(LunarRefused::About::Distance,
                       "the distance " + angles::DegMinText(distanceDeg) +
                           " (centre to centre) is less than the difference of the altitudes, " +
                           angles::DegMinText(lowest) + ": check the altitudes and the distance");
  if (distanceDeg > highest + kSlackDeg)
    throw LunarRefused(LunarRefused::About::Distance,
                       "the distance " + angles::DegMinText(distanceDeg) +
                           " (centre to centre) is more than the sum of the zenith distances, " +
                           angles::DegMinText(highest) + ": check the altitudes and the distance");
  return ToDeg(std::acos(std::fmax(-1.0, std::fmin(1.0, c))));
}

}  // namespace

Clearing ClearDistance(const fix::Observer& observer, double drLatDeg, double sextantDeg,
                       MoonLimb limb, const BodySeen& moon, const BodySeen& other) {
  const Vec3 fromCentre = ObserverFromCentre(drLatDeg);
  Worked m = WorkBody(observer, fromCentre, moon);
  Worked b = WorkBody(observer, fromCentre, other);
  CheckHighEnough(m.Steps, LunarRefused::About::MoonHs, moon.Name);
  CheckHighEnough(b.Steps, LunarRefused::About::BodyHs, other.Name);

  Clearing c;
  c.SextantDeg = sextantDeg;
  c.IndexArcmin = fix::IndexCorrection(observer.IndexErrorArcmin);
  c.ObservedDeg = sextantDeg + c.IndexArcmin / 60;
  const double moonSign = limb == MoonLimb::Near ? 1 : -1;
  const double mSlope = RefractionSlope(m.Steps.ApparentAltDeg, observer);
  const double bSlope = RefractionSlope(b.Steps.ApparentAltDeg, observer);
  // The contraction of each disc along the line to the other: its vertical
  // semi-diameter shrinks by the refraction's slope, a radius at an angle q
  // from the vertical by that times cos^2 q (the disc seen as an ellipse).
  // It depends on the centre distance it helps to find: three rounds.
  c.ApparentDeg = c.ObservedDeg;
  for (int i = 0; i < 3; ++i) {
    c.MoonSdArcmin = moonSign * m.Steps.ApparentSdArcmin();
    c.BodySdArcmin = b.Steps.ApparentSdArcmin();
    c.ApparentDeg = c.ObservedDeg + (c.MoonSdArcmin + c.BodySdArcmin) / 60;
    const double qm =
        CosAngleFromVertical(m.Steps.ApparentAltDeg, b.Steps.ApparentAltDeg, c.ApparentDeg);
    const double qb =
        CosAngleFromVertical(b.Steps.ApparentAltDeg, m.Steps.ApparentAltDeg, c.ApparentDeg);
    m.Steps.ContractionArcmin =
        mSlope * (m.Steps.SdArcmin + m.Steps.AugmentationArcmin) * std::fmin(1.0, qm * qm);
    b.Steps.ContractionArcmin =
        bSlope * (b.Steps.SdArcmin + b.Steps.AugmentationArcmin) * std::fmin(1.0, qb * qb);
  }

  // The other body's azimuth from the Moon's, on the side the almanac puts
  // it; each body then cleared along its own vertical circle.
  const double dz =
      AzimuthDifferenceDeg(m.Steps.ApparentAltDeg, b.Steps.ApparentAltDeg, c.ApparentDeg);
  const double side = angles::Wrap180(other.AzimuthDeg - moon.AzimuthDeg) < 0 ? -1 : 1;
  b.Steps.AzimuthDeg = angles::Wrap360(moon.AzimuthDeg + side * dz);
  BodySeen otherAtAzimuth = other;
  otherAtAzimuth.AzimuthDeg = b.Steps.AzimuthDeg;
  const BodyClearing contracted = b.Steps;
  b = WorkBody(observer, fromCentre, otherAtAzimuth);
  b.Steps.ContractionArcmin = contracted.ContractionArcmin;

  const Vec3 moonGeo = Plus(fromCentre, m.Topocentric, m.TopocentricRadii);
  const Vec3 otherGeo = std::isinf(b.TopocentricRadii)
                            ? b.Topocentric
                            : Plus(fromCentre, b.Topocentric, b.TopocentricRadii);
  c.ClearedDeg = AngleBetweenDeg(moonGeo, otherGeo);
  c.Moon = m.Steps;
  c.Other = b.Steps;
  return c;
}

}  // namespace sextaro::lunar
