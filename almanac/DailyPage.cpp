#include "almanac/DailyPage.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

#include "almanac/ApparentPlace.h"
#include "almanac/Calendar.h"
#include "almanac/DateFrame.h"
#include "almanac/Magnitude.h"
#include "almanac/PlanetTheory.h"
#include "almanac/SemiDiameter.h"
#include "almanac/SmoothPlaces.h"
#include "almanac/StarCatalogue.h"
#include "angles/AngleMath.h"

namespace sextaro::almanac {
namespace {

// Spans and nodes of the fits, chosen by measuring them against the full
// theories hour by hour (within 0.0003'): the Sun and the Moon over 8 days,
// the planets over 32, at 12 nodes. Shorter spans cost more and gain nothing
// the page shows.
constexpr double kSunMoonSpanDays = 8;
constexpr double kPlanetSpanDays = 32;
constexpr int kNodes = 12;
constexpr double kMoonNominalArcmin = 14 * 60 + 19.0;

const Body kSun{"Sun", BodyKind::Sun, 0};
const Body kMoon{"Moon", BodyKind::Moon, 0};

struct Spherical {
  double RaDeg = 0;
  double DecDeg = 0;
  double DistanceAu = 0;
};

Spherical ToSpherical(const double* p) {
  double ra = 0;
  double dec = 0;
  double r = 0;
  eraP2s(In(p), &ra, &dec, &r);
  return {angles::Wrap360(ra * ERFA_DR2D), dec * ERFA_DR2D, r};
}

// The short way from a to b in degrees, -180 to 180.
double Turn(double aDeg, double bDeg) {
  return angles::Wrap180(bDeg - aDeg);
}

double PlanetMagnitudeFrom(int planet, const double* fromEarth, const double* sunFromEarth,
                           const DateFrame& frame) {
  double fromSun[3];
  eraPmp(In(fromEarth), In(sunFromEarth), fromSun);
  const double delta = eraPm(In(fromEarth));
  const double r = eraPm(fromSun);
  const double earthSun = eraPm(In(sunFromEarth));
  const double phase =
      std::acos((r * r + delta * delta - earthSun * earthSun) / (2 * r * delta)) * ERFA_DR2D;
  double tilt = 0;
  if (planet == kSaturn) {
    double icrs[3];
    eraTrxp(In(frame.Rbpn), In(fromEarth), icrs);
    tilt = SaturnRingTiltDeg(icrs, frame.TtJd1, frame.TtJd2);
  }
  return PlanetMagnitude(planet, r, delta, phase, tilt);
}

}  // namespace

DayRange DaysFrom(const CalendarTime& first, const CalendarTime& last) {
  DayRange range;
  range.First = {first.Year, first.Month, first.Day};
  range.Last = {last.Year, last.Month, last.Day};
  for (const CalendarTime& day : {range.First, range.Last})
    if (auto problem = CalendarProblem(day)) throw TimeError(*problem);
  range.Days = DaysBetween(range.First, range.Last) + 1;
  if (range.Days < 1) throw TimeError("the range of days ends before it starts");
  return range;
}

void ForEachDailyPage(const DayRange& range, const std::function<void(const DailyPage&)>& take) {
  const Instant origin = InstantOf(range.First);

  const auto bodies = Bodies();
  SmoothPlaces sunMoon(origin, {kSun, kMoon}, kSunMoonSpanDays, kNodes);
  SmoothPlaces planets(origin, {bodies[2], bodies[3], bodies[4], bodies[5]}, kPlanetSpanDays,
                       kNodes);

  DailyPage page;
  page.Stars.reserve(kStarCount);
  for (int day = 0; day < range.Days; ++day) {
    page.Date = DayAfter(range.First, day);
    for (int p = 0; p < 4; ++p) page.Planets[static_cast<std::size_t>(p)].Name = bodies[2 + p].Name;
    // Hour 24 is the next day's 0h, for the differences of hour 23.
    std::array<HourPlace, 25> sun;
    std::array<HourPlace, 25> moon;
    std::array<std::array<HourPlace, 25>, 4> planet;
    std::array<double, 25> moonDistance{};
    for (int h = 0; h <= 24; ++h) {
      const double t = day + h / 24.0;
      const std::vector<double>& sm = sunMoon.At(t);
      const std::vector<double>& pl = planets.At(t);
      const double gast = angles::Wrap360(GmstDeg(Later(origin, t * ERFA_DAYSEC)) + sm[6]);
      auto hourPlace = [gast](const double* p) {
        const Spherical s = ToSpherical(p);
        return HourPlace{angles::Wrap360(gast - s.RaDeg), s.DecDeg};
      };
      sun[static_cast<std::size_t>(h)] = hourPlace(&sm[0]);
      moon[static_cast<std::size_t>(h)] = hourPlace(&sm[3]);
      moonDistance[static_cast<std::size_t>(h)] = eraPm(In(&sm[3]));
      for (std::size_t p = 0; p < 4; ++p)
        planet[p][static_cast<std::size_t>(h)] = hourPlace(&pl[3 * p]);
      if (h < 24) page.GhaAriesDeg[static_cast<std::size_t>(h)] = gast;
    }
    for (std::size_t h = 0; h < 24; ++h) {
      page.Sun[h] = sun[h];
      MoonHour& m = page.Moon[h];
      m.GhaDeg = moon[h].GhaDeg;
      m.DecDeg = moon[h].DecDeg;
      m.VArcmin = angles::Wrap360(moon[h + 1].GhaDeg - moon[h].GhaDeg) * 60 - kMoonNominalArcmin;
      m.DArcmin = (moon[h + 1].DecDeg - moon[h].DecDeg) * 60;
      m.HpArcmin = HorizontalParallaxArcmin(moonDistance[h]);
      for (std::size_t p = 0; p < 4; ++p) page.Planets[p].Hours[h] = planet[p][h];
    }
    page.SunDArcmin = (sun[24].DecDeg - sun[0].DecDeg) * 60 / 24;
    for (std::size_t p = 0; p < 4; ++p) {
      page.Planets[p].VArcmin = Turn(planet[p][0].GhaDeg, planet[p][24].GhaDeg) * 60 / 24;
      page.Planets[p].DArcmin = (planet[p][24].DecDeg - planet[p][0].DecDeg) * 60 / 24;
    }

    // At 12h: the SDs, the magnitudes and the stars.
    const double noon = day + 0.5;
    const std::vector<double> sm = sunMoon.At(noon);
    const std::vector<double>& pl = planets.At(noon);
    const DateFrame frame = FrameAt(Later(origin, noon * ERFA_DAYSEC));
    page.SunSdArcmin = SemiDiameterArcmin(kSun, eraPm(In(&sm[0])));
    page.MoonSdArcmin = SemiDiameterArcmin(kMoon, eraPm(In(&sm[3])));
    for (std::size_t p = 0; p < 4; ++p)
      page.Planets[p].Magnitude =
          PlanetMagnitudeFrom(static_cast<int>(p), &pl[3 * p], &sm[0], frame);
    page.Stars.clear();
    for (int s = 0; s < kStarCount; ++s) {
      const EquatorialOfDate e = StarApparentPlace(frame, s);
      const CatalogueStar& star = kStarCatalogue[static_cast<std::size_t>(s)];
      page.Stars.push_back({star.Name, angles::Wrap360(360.0 - e.RaDeg), e.DecDeg, star.Magnitude});
    }
    take(page);
  }
}

}  // namespace sextaro::almanac
