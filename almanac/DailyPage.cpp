#include "almanac/DailyPage.h"

#include <erfa.h>
#include <erfam.h>

#include <array>
#include <cmath>
#include <optional>
#include <tuple>
#include <vector>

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
// The page's planets (Venus, Mars, Jupiter, Saturn), as Bodies() lists them.
constexpr std::size_t kPlanets = std::tuple_size_v<decltype(DailyPage::Planets)>;
std::vector<Body> PagePlanets() {
  std::vector<Body> planets;
  for (const Body& body : Bodies())
    if (body.Kind == BodyKind::Planet) planets.push_back(body);
  return planets;
}

// Where a fit's values start: three a body (x, y, z), in the order the fit
// was given its bodies, then the equation of the equinoxes.
constexpr std::size_t kValuesPerBody = 3;
constexpr std::size_t kSunValues = 0;
constexpr std::size_t kMoonValues = kValuesPerBody;
constexpr std::size_t kEquinoxesValue = 2 * kValuesPerBody;

// The hours of a day and the next day's 0h, for the differences of hour 23.
constexpr std::size_t kHours = 24;
using DayHours = std::array<HourPlace, kHours + 1>;

// Each body's GHA and Dec at the day's whole hours, from the fits.
struct DayOfHours {
  DayHours Sun;
  DayHours Moon;
  std::array<DayHours, kPlanets> Planets;
  std::array<double, kHours + 1> MoonDistance{};
  std::array<double, kHours + 1> GhaAriesDeg{};
};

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

namespace {

DayOfHours HoursOf(SmoothPlaces& sunMoon, SmoothPlaces& planets, const Instant& origin, int day) {
  DayOfHours hours;
  for (std::size_t h = 0; h <= kHours; ++h) {
    const double t = day + static_cast<double>(h) / kHours;
    const std::vector<double>& sm = sunMoon.At(t);
    const std::vector<double>& pl = planets.At(t);
    const double gast =
        angles::Wrap360(GmstDeg(Later(origin, t * ERFA_DAYSEC)) + sm[kEquinoxesValue]);
    auto hourPlace = [gast](const double* p) {
      const Spherical s = ToSpherical(p);
      return HourPlace{angles::Wrap360(gast - s.RaDeg), s.DecDeg};
    };
    hours.Sun[h] = hourPlace(&sm[kSunValues]);
    hours.Moon[h] = hourPlace(&sm[kMoonValues]);
    hours.MoonDistance[h] = eraPm(In(&sm[kMoonValues]));
    for (std::size_t p = 0; p < kPlanets; ++p)
      hours.Planets[p][h] = hourPlace(&pl[kValuesPerBody * p]);
    hours.GhaAriesDeg[h] = gast;
  }
  return hours;
}

// The hour of the day, with its fraction, at which a GHA tabulated at the
// whole hours passes `atDeg` (0 for the upper meridian passage at Greenwich,
// 180 for the lower); the first if there are two, none if the day has none.
// Within an hour the GHA grows at a rate steady to far below a second of
// time, so the hour is divided in proportion.
template <typename GhaOfHour>
std::optional<double> PassingHour(const GhaOfHour& gha, double atDeg) {
  for (std::size_t h = 0; h < kHours; ++h) {
    const double toGo = angles::Wrap360(atDeg - gha(h));
    const double inTheHour = angles::Wrap360(gha(h + 1) - gha(h));
    if (toGo < inTheHour) return static_cast<double>(h) + toGo / inTheHour;
  }
  return std::nullopt;
}

// Mean solar time at Greenwich puts the mean Sun at GHA 180° at 0h and 0° at
// 12h; the true Sun's GHA less that, in time, is the equation of time
// (Explanatory Supplement to the Astronomical Almanac, 1992, 12.6).
double EquationOfTimeS(double sunGhaDeg, double meanSunGhaDeg) {
  return angles::Wrap180(sunGhaDeg - meanSunGhaDeg) * ERFA_DAYSEC / 360;
}

// The hourly columns and the day's v and d from the hours.
void PutHours(DailyPage& page, const DayOfHours& hours) {
  for (std::size_t h = 0; h < kHours; ++h) {
    page.GhaAriesDeg[h] = hours.GhaAriesDeg[h];
    page.Sun[h] = hours.Sun[h];
    const double excessDeg = Turn(hours.Sun[h].GhaDeg, hours.Sun[h + 1].GhaDeg) - 15;
    page.SunTabulatedGhaDeg[h] = angles::Wrap360(hours.Sun[h].GhaDeg + excessDeg / 2);
    MoonHour& m = page.Moon[h];
    m.GhaDeg = hours.Moon[h].GhaDeg;
    m.DecDeg = hours.Moon[h].DecDeg;
    m.VArcmin =
        angles::Wrap360(hours.Moon[h + 1].GhaDeg - hours.Moon[h].GhaDeg) * 60 - kMoonNominalArcmin;
    m.DArcmin = (hours.Moon[h + 1].DecDeg - hours.Moon[h].DecDeg) * 60;
    m.HpArcmin = HorizontalParallaxArcmin(hours.MoonDistance[h]);
    for (std::size_t p = 0; p < kPlanets; ++p) page.Planets[p].Hours[h] = hours.Planets[p][h];
  }
  page.SunDArcmin = (hours.Sun[kHours].DecDeg - hours.Sun[0].DecDeg) * 60 / kHours;
  page.EquationOfTime0hS = EquationOfTimeS(hours.Sun[0].GhaDeg, 180);
  page.EquationOfTime12hS = EquationOfTimeS(hours.Sun[kHours / 2].GhaDeg, 0);
  page.SunMerPassH = 12 - page.EquationOfTime12hS / 3600;
  page.AriesMerPassH = PassingHour([&](std::size_t h) { return hours.GhaAriesDeg[h]; }, 0);
  const auto moonGha = [&](std::size_t h) { return hours.Moon[h].GhaDeg; };
  page.MoonUpperPassH = PassingHour(moonGha, 0);
  page.MoonLowerPassH = PassingHour(moonGha, 180);
  for (std::size_t p = 0; p < kPlanets; ++p) {
    const DayHours& planet = hours.Planets[p];
    page.Planets[p].VArcmin = Turn(planet[0].GhaDeg, planet[kHours].GhaDeg) * 60 / kHours;
    page.Planets[p].DArcmin = (planet[kHours].DecDeg - planet[0].DecDeg) * 60 / kHours;
    page.Planets[p].ShaDeg = angles::Wrap360(planet[0].GhaDeg - hours.GhaAriesDeg[0]);
    page.Planets[p].MerPassH = PassingHour([&](std::size_t h) { return planet[h].GhaDeg; }, 0);
  }
}

// At 12h: the SDs, the magnitudes and the stars.
void PutNoon(DailyPage& page, SmoothPlaces& sunMoon, SmoothPlaces& planets, const Instant& origin,
             int day) {
  const double noon = day + 0.5;
  const std::vector<double> sm = sunMoon.At(noon);
  const std::vector<double>& pl = planets.At(noon);
  const DateFrame frame = FrameAt(Later(origin, noon * ERFA_DAYSEC));
  page.SunSdArcmin = SemiDiameterArcmin(kSun, eraPm(In(&sm[kSunValues])));
  page.MoonSdArcmin = SemiDiameterArcmin(kMoon, eraPm(In(&sm[kMoonValues])));
  for (std::size_t p = 0; p < kPlanets; ++p)
    page.Planets[p].Magnitude =
        PlanetMagnitudeFrom(static_cast<int>(p), &pl[kValuesPerBody * p], &sm[kSunValues], frame);
  page.Stars.clear();
  for (int s = 0; s < kStarCount; ++s) {
    const EquatorialOfDate e = StarApparentPlace(frame, s);
    const CatalogueStar& star = kStarCatalogue[static_cast<std::size_t>(s)];
    // The catalogue lists the 57 stars in the almanac's order of numbers.
    const int number = s < kStarCount - 1 ? s + 1 : 0;
    page.Stars.push_back(
        {number, star.Name, angles::Wrap360(360.0 - e.RaDeg), e.DecDeg, star.Magnitude});
  }
}

}  // namespace

void ForEachDailyPage(const DayRange& range, const std::function<void(const DailyPage&)>& take) {
  const Instant origin = InstantOf(range.First);
  SmoothPlaces sunMoon(origin, {kSun, kMoon}, kSunMoonSpanDays, kNodes);
  const std::vector<Body> planetBodies = PagePlanets();
  SmoothPlaces planets(origin, planetBodies, kPlanetSpanDays, kNodes);

  DailyPage page;
  page.Stars.reserve(kStarCount);
  for (std::size_t p = 0; p < kPlanets; ++p) page.Planets[p].Name = planetBodies[p].Name;
  for (int day = 0; day < range.Days; ++day) {
    page.Date = DayAfter(range.First, day);
    PutHours(page, HoursOf(sunMoon, planets, origin, day));
    PutNoon(page, sunMoon, planets, origin, day);
    take(page);
  }
}

}  // namespace sextaro::almanac
