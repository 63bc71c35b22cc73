/*
 * Turns a sextant reading into an observed altitude. CorrectAltitude calls the single corrections
 * in order, each working on the altitude that the earlier ones produced, so the order cannot be
 * changed freely. Altitudes are held in degrees and corrections in arc-minutes, hence the
 * divisions by 60 wherever one is added to the other.
 */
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

namespace {

// Bowditch Table 22's constants: feet to the nautical mile, and the Earth's
// curve less terrestrial refraction as a distance.
constexpr long double kFeetPerNm = 6076.1L;
constexpr long double kCurveNm = 8268.0L;

}  // namespace

double SeaHorizonDistanceNm(double heightOfEyeM) {
  // Where d(Ds)/dd = 0: h / 6076.1 d^2 = 1 / 8268.
  const long double feet = heightOfEyeM / 0.3048L;
  // At this distance the two terms in DipShort are equal. A height of 10 feet gives sqrt(13.61),
  // about 3.69 nautical miles.
  return static_cast<double>(std::sqrt(feet * kCurveNm / kFeetPerNm));
}

double DipShort(double heightOfEyeM, double distanceNm) {
  const long double feet = heightOfEyeM / 0.3048L;
  const long double d = distanceNm;
  // The sum is the tangent of the dip: 10 feet at 1 mile gives 0.001646 + 0.000121, about -6.07'.
  return static_cast<double>(-60 *
                             angles::ToDeg(std::atan(feet / (kFeetPerNm * d) + d / kCurveNm)));
}

double Refraction(double apparentAltDeg, double temperatureC, double pressureHpa) {
  const long double h = apparentAltDeg;
  // The inner sum is in degrees and must be complete before Rad converts it. At h = 0, 10 C and
  // 1010 hPa the result is about -33.8'.
  const long double r0Deg = 0.0167L / std::tan(Rad(h + 7.32L / (h + 4.32L)));
  const long double f = 0.28L * pressureHpa / (temperatureC + 273.0L);
  return static_cast<double>(-f * r0Deg * 60);
}

double Parallax(double hpArcmin, double centreAltDeg) {
  // Full at the horizon and nothing at the zenith: an HP of 60' at altitude 60 gives about 30'.
  const long double sinP = std::sin(Rad(hpArcmin / 60.0L)) * std::cos(Rad(centreAltDeg));
  return static_cast<double>(angles::ToDeg(std::asin(sinP)) * 60);
}

double SemiDiameter(double sdArcmin, double hpArcmin, double centreAltDeg, Limb limb) {
  if (limb == Limb::Center) return 0;
  const long double p = Parallax(hpArcmin, centreAltDeg) / 60.0L;
  // With an HP of 0 the ratio is 1 and the almanac value stands. An SD of 15' with an HP of 60' at
  // altitude 60 grows to about 15.23'.
  const long double augmented =
      sdArcmin * std::cos(Rad(centreAltDeg)) / std::cos(Rad(centreAltDeg + p));
  return static_cast<double>(limb == Limb::Lower ? augmented : -augmented);
}

CorrectedAltitude CorrectAltitude(const Observation& obs) {
  CorrectedAltitude c;
  c.Index = IndexCorrection(obs.IndexErrorArcmin);
  switch (obs.From) {
    case Horizon::Sea:
      c.Dip = Dip(obs.HeightOfEyeM);
      break;
    case Horizon::DipShort:
      c.Dip = DipShort(obs.HeightOfEyeM, obs.HorizonDistanceNm);
      break;
    case Horizon::Artificial:
    case Horizon::Bubble:
      c.Dip = 0;
      break;
  }
  c.ApparentDeg = obs.HsDeg + (c.Index + c.Dip) / 60;
  // Halved after the index correction, which belongs to the doubled reading, and before
  // refraction, which needs the real altitude: 80° with an index correction of -2' gives 39°59'.
  if (obs.From == Horizon::Artificial) c.ApparentDeg /= 2;
  // Only a flag for the caller; the refraction is computed and applied all the same. Exactly 5
  // degrees is not flagged.
  c.RefractionUncertain = c.ApparentDeg < kRefractionCertainAboveDeg;
  c.Refraction = Refraction(c.ApparentDeg, obs.TemperatureC, obs.PressureHpa);
  const double limbAlt = c.ApparentDeg + c.Refraction / 60;
  // The centre's altitude moves the augmentation by parts in 10^4 of the
  // semi-diameter: three rounds settle it far below 0.001'.
  double centre = limbAlt;
  for (int i = 0; i < 3; ++i) {
    c.SemiDiameter = SemiDiameter(obs.SdArcmin, obs.HpArcmin, centre, obs.ObservedLimb);
    // Starts from limbAlt in each round; adding to the previous centre would count the
    // semi-diameter more than once.
    centre = limbAlt + c.SemiDiameter / 60;
  }
  c.Parallax = Parallax(obs.HpArcmin, centre);
  c.HoDeg = centre + c.Parallax / 60;
  return c;
}

}  // namespace sextaro::fix
