// The places a navigator looks up, put together from the apparent places.
#include "almanac/Almanac.h"

#include <erfa.h>

#include <cmath>

#include "almanac/ApparentPlace.h"
#include "almanac/DateFrame.h"
#include "almanac/Magnitude.h"
#include "almanac/PlanetTheory.h"
#include "almanac/SemiDiameter.h"
#include "almanac/StarCatalogue.h"
#include "angles/AngleMath.h"
namespace sextaro::almanac {
namespace {

constexpr double kHourSeconds = 3600;
// The almanac's nominal hourly GHA rates, in arc-minutes: the v it prints is
// the excess over these.
constexpr double kPlanetNominalArcmin = 15 * 60;
constexpr double kMoonNominalArcmin = 14 * 60 + 19.0;

struct RaDecDistance {
  EquatorialOfDate Place;
  double PhaseAngleDeg = 0;
  double SunDistanceAu = 0;
  double RingTiltDeg = 0;
};

RaDecDistance ApparentPlace(const Body& body, const DateFrame& frame) {
  switch (body.Kind) {
    case BodyKind::Sun:
      return {SunApparentPlace(frame)};
    case BodyKind::Moon:
      return {MoonApparentPlace(frame)};
    case BodyKind::Planet: {
      const PlanetGeometry g = PlanetApparentPlace(frame, body.Index);
      RaDecDistance out{g.Place, g.PhaseAngleDeg, g.SunDistanceAu};
      if (body.Index == kSaturn)
        out.RingTiltDeg = SaturnRingTiltDeg(g.FromEarth, frame.TtJd1, frame.TtJd2);
      return out;
    }
    case BodyKind::Star:
      return {StarApparentPlace(frame, body.Index)};
  }
  return {};
}

// The change over an hour of an angle that increases, in arc-minutes.
double HourlyChangeArcmin(double fromDeg, double toDeg) {
  return angles::Wrap360(toDeg - fromDeg) * 60;
}

}  // namespace

double GhaAries(const Instant& instant) {
  return FrameAt(instant).GastDeg;
}

Place PlaceOf(const Body& body, const Instant& instant) {
  const DateFrame frame = FrameAt(instant);
  const RaDecDistance now = ApparentPlace(body, frame);
  Place p;
  p.GhaAriesDeg = frame.GastDeg;
  p.GhaDeg = angles::Wrap360(frame.GastDeg - now.Place.RaDeg);
  p.DecDeg = now.Place.DecDeg;
  if (body.Kind == BodyKind::Star) {
    p.ShaDeg = angles::Wrap360(360.0 - now.Place.RaDeg);
    p.Magnitude = kStarCatalogue[static_cast<std::size_t>(body.Index)].Magnitude;
    return p;
  }
  p.SdArcmin = SemiDiameterArcmin(body, now.Place.DistanceAu);
  p.HpArcmin = HorizontalParallaxArcmin(now.Place.DistanceAu);
  const DateFrame next = FrameAt(Later(instant, kHourSeconds));
  const RaDecDistance later = ApparentPlace(body, next);
  p.DArcmin = (later.Place.DecDeg - now.Place.DecDeg) * 60;
  const double ghaNext = angles::Wrap360(next.GastDeg - later.Place.RaDeg);
  if (body.Kind == BodyKind::Moon)
    p.VArcmin = HourlyChangeArcmin(p.GhaDeg, ghaNext) - kMoonNominalArcmin;
  if (body.Kind == BodyKind::Planet) {
    p.VArcmin = HourlyChangeArcmin(p.GhaDeg, ghaNext) - kPlanetNominalArcmin;
    p.Magnitude = PlanetMagnitude(body.Index, now.SunDistanceAu, now.Place.DistanceAu,
                                  now.PhaseAngleDeg, now.RingTiltDeg);
  }
  return p;
}

}  // namespace sextaro::almanac
