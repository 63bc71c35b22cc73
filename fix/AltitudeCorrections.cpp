#include "fix/AltitudeCorrections.h"

#include <cmath>

#include "angles/AngleMath.h"

namespace sextaro::fix {

namespace {

// The corrections' arithmetic is in long double.
long double Rad(long double degrees) {
  return angles::ToRad(degrees);
}

}  // namespace

double IndexCorrection(double indexErrorArcmin) {
  return -indexErrorArcmin;
}

double Dip(double heightOfEyeM) {
  return -1.76 * std::sqrt(heightOfEyeM);
}

double MetresFromFeet(double feet) {
  return feet * 0.3048;
}

double Refraction(double apparentAltDeg, double temperatureC, double pressureHpa) {
  const long double h = apparentAltDeg;
  const long double r0Deg = 0.0167L / std::tan(Rad(h + 7.32L / (h + 4.32L)));
  const long double f = 0.28L * pressureHpa / (temperatureC + 273.0L);
  return static_cast<double>(-f * r0Deg * 60);
}

double Parallax(double hpArcmin, double centreAltDeg) {
  const long double sinP = std::sin(Rad(hpArcmin / 60.0L)) * std::cos(Rad(centreAltDeg));
  return static_cast<double>(angles::ToDeg(std::asin(sinP)) * 60);
}

double SemiDiameter(double sdArcmin, double hpArcmin, double centreAltDeg, Limb limb) {
  if (limb == Limb::Center) return 0;
  const long double p = Parallax(hpArcmin, centreAltDeg) / 60.0L;
  const long double augmented =
      sdArcmin * std::cos(Rad(centreAltDeg)) / std::cos(Rad(centreAltDeg + p));
  return static_cast<double>(limb == Limb::Lower ? augmented : -augmented);
}

CorrectedAltitude CorrectAltitude(const Observation& obs) {
  CorrectedAltitude c;
  c.Index = IndexCorrection(obs.IndexErrorArcmin);
  c.Dip = Dip(obs.HeightOfEyeM);
  c.ApparentDeg = obs.HsDeg + (c.Index + c.Dip) / 60;
  c.Refraction = Refraction(c.ApparentDeg, obs.TemperatureC, obs.PressureHpa);
  const double limbAlt = c.ApparentDeg + c.Refraction / 60;
  // The centre's altitude moves the augmentation by parts in 10^4 of the
  // semi-diameter: three rounds settle it far below 0.001'.
  double centre = limbAlt;
  for (int i = 0; i < 3; ++i) {
    c.SemiDiameter = SemiDiameter(obs.SdArcmin, obs.HpArcmin, centre, obs.ObservedLimb);
    centre = limbAlt + c.SemiDiameter / 60;
  }
  c.Parallax = Parallax(obs.HpArcmin, centre);
  c.HoDeg = centre + c.Parallax / 60;
  return c;
}

}  // namespace sextaro::fix
