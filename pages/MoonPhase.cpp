#include "pages/MoonPhase.h"

#include <cmath>

#include "almanac/Almanac.h"
#include "almanac/Calendar.h"
#include "angles/AngleMath.h"

namespace sextaro::pages {
namespace {

// The mean obliquity at J2000.0 (IAU 2006: 84381.406"); its drift over two
// centuries moves a new Moon by seconds, far below the day the age is
// printed to.
constexpr double kObliquityDeg = 84381.406 / 3600;
// The Moon's mean gain on the Sun, degrees a day (a synodic month of 29.53
// days), for Newton's steps towards the new Moon.
constexpr double kElongationRateDegPerDay = 360 / 29.530589;

struct SunAndMoon {
  double SunRaDeg = 0;
  double SunDecDeg = 0;
  double MoonRaDeg = 0;
  double MoonDecDeg = 0;
};

SunAndMoon PlacesAt(const almanac::Instant& at) {
  static const almanac::Body kSun = *almanac::FindBody("Sun");
  static const almanac::Body kMoon = *almanac::FindBody("Moon");
  const almanac::Place sun = almanac::PlaceOf(kSun, at);
  const almanac::Place moon = almanac::PlaceOf(kMoon, at);
  return {angles::Wrap360(sun.GhaAriesDeg - sun.GhaDeg), sun.DecDeg,
          angles::Wrap360(moon.GhaAriesDeg - moon.GhaDeg), moon.DecDeg};
}

// Ecliptic longitude from right ascension and declination (Meeus,
// Astronomical Algorithms, 2nd ed., eq. 13.1).
double LongitudeDeg(double raDeg, double decDeg) {
  const double a = angles::ToRad(raDeg);
  const double e = angles::ToRad(kObliquityDeg);
  return angles::Wrap360(angles::ToDeg(std::atan2(
      std::sin(a) * std::cos(e) + std::tan(angles::ToRad(decDeg)) * std::sin(e), std::cos(a))));
}

// The Moon's longitude less the Sun's, 0-360: 0 at new Moon.
double ElongationDeg(const SunAndMoon& p) {
  return angles::Wrap360(LongitudeDeg(p.MoonRaDeg, p.MoonDecDeg) -
                         LongitudeDeg(p.SunRaDeg, p.SunDecDeg));
}

}  // namespace

MoonDay MoonDayOf(const almanac::CalendarTime& day) {
  almanac::CalendarTime noonTime{day.Year, day.Month, day.Day};
  noonTime.Hour = 12;
  const almanac::Instant noon = almanac::InstantOf(noonTime);
  const SunAndMoon now = PlacesAt(noon);
  MoonDay result;
  // Back by the elongation at the mean rate, then Newton's steps on the
  // elongation's wrapped value: a few minutes after three.
  double ageDays = ElongationDeg(now) / kElongationRateDegPerDay;
  for (int step = 0; step < 3; ++step) {
    const double off =
        angles::Wrap180(ElongationDeg(PlacesAt(almanac::Later(noon, -ageDays * 86400))));
    ageDays += off / kElongationRateDegPerDay;
  }
  result.AgeDays = ageDays;
  // The lit fraction (1 + cos i) / 2, the phase angle i taken as 180° less
  // the Sun-Moon angle ψ (Meeus, eq. 48.1-48.3; the Sun's distance is 390
  // times the Moon's, which leaves i within 0.15° of that).
  const double cosPsi =
      std::sin(angles::ToRad(now.SunDecDeg)) * std::sin(angles::ToRad(now.MoonDecDeg)) +
      std::cos(angles::ToRad(now.SunDecDeg)) * std::cos(angles::ToRad(now.MoonDecDeg)) *
          std::cos(angles::ToRad(now.SunRaDeg - now.MoonRaDeg));
  result.PhasePercent = (1 - cosPsi) / 2 * 100;
  return result;
}

}  // namespace sextaro::pages
