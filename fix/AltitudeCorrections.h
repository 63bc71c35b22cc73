// The corrections that turn a sextant altitude Hs into the observed altitude
// Ho: index correction, dip, refraction, semi-diameter and parallax, each its
// own function.
//
// Altitudes are degrees; every correction is in arc-minutes, signed so that it
// is added (a dip of -5.5 lowers the altitude).
#pragma once

namespace sextaro::fix {

enum class Limb { Lower, Center, Upper };

// IndexCorrection
//   Given:    indexErrorArcmin  the index error, positive when it is on the arc
//   Returned: the index correction, arc-minutes (on the arc: subtracted)
double IndexCorrection(double indexErrorArcmin);

// Dip
//   Given:    heightOfEyeM  height of eye above the sea, metres, not negative
//   Returned: the dip correction, arc-minutes, negative
//   Notes:    Nautical Almanac, explanation of the altitude corrections:
//             D = 1.76' sqrt(h), h in metres (0.97' sqrt(h) for h in feet).
double Dip(double heightOfEyeM);

// Height of eye in feet to metres.
double MetresFromFeet(double feet);

// What the altitude is measured from.
enum class Horizon {
  Sea,         // the sea horizon: the dip of Dip()
  Artificial,  // a mirror or mercury bath: the reading is twice the altitude, no dip
  Bubble,      // a bubble sextant's own level: no dip
  DipShort,    // the waterline of a shore nearer than the sea horizon: DipShort()
};

// SeaHorizonDistanceNm
//   Given:    heightOfEyeM  metres, not negative
//   Returned: the distance of the sea horizon, nautical miles, where the
//             waterline of DipShort() meets the sea horizon: the distance at
//             which its dip is least, sqrt(0.5658 h / 0.4158) = 1.17 sqrt(h),
//             h in feet (Bowditch, the distance of the horizon), and there
//             it equals the sea's dip 0.97' sqrt(h).
double SeaHorizonDistanceNm(double heightOfEyeM);

// DipShort
//   Given:    heightOfEyeM  metres, not negative
//             distanceNm    to the waterline under the body, nautical miles,
//                           more than 0 and at most SeaHorizonDistanceNm
//   Returned: the dip correction, arc-minutes, negative
//   Notes:    Bowditch, Table 22 (dip of the sea short of the horizon):
//             Ds = 60 arctan(h / 6076.1 d + d / 8268) degrees, h in feet and
//             d in nautical miles, the second term the Earth's curve less the
//             terrestrial refraction; near 0.4158 d + 0.5658 h / d.
double DipShort(double heightOfEyeM, double distanceNm);

// Below this apparent altitude the refraction departs from any formula by
// more than the sight's own error, with the air near the sea's surface.
inline constexpr double kRefractionCertainAboveDeg = 5;

// Refraction
//   Given:    apparentAltDeg  the apparent altitude Ha, degrees, from -1 to 90
//             temperatureC    air temperature, Celsius
//             pressureHpa     atmospheric pressure, hectopascals (millibars)
//   Returned: the refraction correction, arc-minutes, negative
//   Notes:    Bennett's formula (J. Navigation 35, 1982) in the form of the
//             Nautical Almanac's explanation: R0 = 0.0167 deg / tan(H + 7.32 /
//             (H + 4.32)), H in degrees, valid down to the horizon; the
//             almanac's factor f = 0.28 P / (T + 273) scales it for the air.
//             No range checking of the altitude is carried out.
double Refraction(double apparentAltDeg, double temperatureC, double pressureHpa);

// SemiDiameter
//   Given:    sdArcmin    the geocentric semi-diameter (almanac), arc-minutes
//             hpArcmin    the horizontal parallax (almanac), arc-minutes; 0 for none
//             centreAltDeg the topocentric altitude of the body's centre, degrees
//             limb        the limb observed
//   Returned: the semi-diameter correction, arc-minutes: + for the lower limb,
//             - for the upper, 0 for the centre
//   Notes:    The semi-diameter seen from the observer, who is nearer the body
//             by the Earth's radius toward the zenith (the Moon's augmentation):
//             SD' = SD cos h / cos(h + p), p the parallax in altitude at h;
//             it is a few parts in 10^5 for the Sun.
double SemiDiameter(double sdArcmin, double hpArcmin, double centreAltDeg, Limb limb);

// Parallax
//   Given:    hpArcmin     the horizontal parallax, arc-minutes
//             centreAltDeg the topocentric altitude of the body's centre, degrees
//   Returned: the parallax in altitude, arc-minutes, positive
//   Notes:    sin p = sin HP cos h (Nautical Almanac, explanation: the Moon's
//             correction from HP; for Venus and Mars the same formula gives
//             the almanac's additional correction for parallax, the phase
//             being left out).
double Parallax(double hpArcmin, double centreAltDeg);

// What the corrections need besides Hs.
struct Observation {
  double HsDeg = 0;  // the sextant's reading: twice the altitude on an artificial horizon
  double IndexErrorArcmin = 0;
  double HeightOfEyeM = 0;
  Horizon From = Horizon::Sea;
  double HorizonDistanceNm = 0;  // to the waterline, for Horizon::DipShort
  double TemperatureC = 10;
  double PressureHpa = 1010;
  double SdArcmin = 0;  // 0 for stars and when not wanted
  double HpArcmin = 0;  // 0 for stars
  Limb ObservedLimb = Limb::Center;
};

struct CorrectedAltitude {
  double Index = 0;  // arc-minutes, each signed to be added
  double Dip = 0;    // 0 on an artificial or a bubble horizon
  // Ha = Hs + index + dip; (Hs + index) / 2 on an artificial horizon.
  double ApparentDeg = 0;
  double Refraction = 0;
  double SemiDiameter = 0;
  double Parallax = 0;
  double HoDeg = 0;
  // An apparent altitude below kRefractionCertainAboveDeg.
  bool RefractionUncertain = false;
};

// CorrectAltitude
//   Notes:    Hs -> Ha by index and dip (by index, then halved, on an
//             artificial horizon, as Bowditch works it); refraction at Ha; the limb to the
//             centre by the semi-diameter; the centre's parallax. The parallax
//             and the augmented semi-diameter depend on each other through
//             the centre's altitude and are iterated to agreement.
CorrectedAltitude CorrectAltitude(const Observation& obs);

}  // namespace sextaro::fix
