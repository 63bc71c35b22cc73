// The places a navigator looks up, put together from the apparent places.
#include "almanac/Almanac.h"

#include <erfa.h>

#include <cmath>

#include "almanac/ApparentPlace.h"
#include "almanac/DateFrame.h"
#include "almanac/Magnitude.h"
#include "almanac/PlanetTheory.h"
#include "almanac/SeenPlace.h"
#include "almanac/SemiDiameter.h"
#include "almanac/StarCatalogue.h"
#include "angles/AngleMath.h"
namespace sextaro::almanac {
namespace {

// The almanac's nominal hourly GHA rates, in arc-minutes: the v it prints is
// the excess over these.
constexpr double kPlanetNominalArcmin = 15 * 60;
constexpr double kMoonNominalArcmin = 14 * 60 + 19.0;

// The change over an hour of an angle that increases, in arc-minutes.
double HourlyChangeArcmin(double fromDeg, double toDeg) {
  // Wrapping keeps the change right when the angle passes 360: from 359° to 14° is -345°, which
  // wraps to 15° and gives 900'. A small decrease would come out as nearly a full turn, so this
  // does not suit declination.
  return angles::Wrap360(toDeg - fromDeg) * 60;
}

}  // namespace

// Takes the body's place and the sidereal time from the same frame, because PlaceFrom subtracts
// one from the other. Phase angle, Sun distance and ring tilt are set only for planets.
SeenPlace SeenIn(const Body& body, const DateFrame& frame) {
  SeenPlace seen;
  seen.GastDeg = frame.GastDeg;
  switch (body.Kind) {
    case BodyKind::Sun:
      seen.Place = SunApparentPlace(frame);
      break;
    case BodyKind::Moon:
      seen.Place = MoonApparentPlace(frame);
      break;
    case BodyKind::Planet: {
      const PlanetGeometry g = PlanetApparentPlace(frame, body.Index);
      seen.Place = g.Place;
      seen.PhaseAngleDeg = g.PhaseAngleDeg;
      seen.SunDistanceAu = g.SunDistanceAu;
      if (body.Index == kSaturn)
        seen.RingTiltDeg = SaturnRingTiltDeg(g.FromEarth, frame.TtJd1, frame.TtJd2);
      break;
    }
    case BodyKind::Star:
      seen.Place = StarApparentPlace(frame, body.Index);
      break;
  }
  return seen;
}

// For a star `hourLater` is never read, and SD, HP, v and d stay empty. The Sun gets d but no v.
Place PlaceFrom(const Body& body, const SeenPlace& now, const SeenPlace& hourLater) {
  Place p;
  p.GhaAriesDeg = now.GastDeg;
  // With sidereal time 10° and right ascension 350° the difference is -340°, which wraps to a GHA
  // of 20°.
  p.GhaDeg = angles::Wrap360(now.GastDeg - now.Place.RaDeg);
  p.DecDeg = now.Place.DecDeg;
  if (body.Kind == BodyKind::Star) {
    p.ShaDeg = angles::Wrap360(360.0 - now.Place.RaDeg);
    p.Magnitude = kStarCatalogue[static_cast<std::size_t>(body.Index)].Magnitude;
    return p;
  }
  p.SdArcmin = SemiDiameterArcmin(body, now.Place.DistanceAu);
  p.HpArcmin = HorizontalParallaxArcmin(now.Place.DistanceAu);
  // Left signed and unwrapped: negative when the body moves south.
  p.DArcmin = (hourLater.Place.DecDeg - now.Place.DecDeg) * 60;
  const double ghaNext = angles::Wrap360(hourLater.GastDeg - hourLater.Place.RaDeg);
  if (body.Kind == BodyKind::Moon)
    p.VArcmin = HourlyChangeArcmin(p.GhaDeg, ghaNext) - kMoonNominalArcmin;
  if (body.Kind == BodyKind::Planet) {
    // A GHA gain of 15.02° in the hour is 901.2', so v is 1.2'; a gain under 15° makes v negative.
    p.VArcmin = HourlyChangeArcmin(p.GhaDeg, ghaNext) - kPlanetNominalArcmin;
    p.Magnitude = PlanetMagnitude(body.Index, now.SunDistanceAu, now.Place.DistanceAu,
                                  now.PhaseAngleDeg, now.RingTiltDeg);
  }
  return p;
}

double GhaAries(const Instant& instant) {
  return FrameAt(instant).GastDeg;
}

Place PlaceOf(const Body& body, const Instant& instant) {
  const SeenPlace now = SeenIn(body, FrameAt(instant));
  // Returning early spares a star the second frame and place, which PlaceFrom would ignore.
  if (body.Kind == BodyKind::Star) return PlaceFrom(body, now, now);
  return PlaceFrom(body, now, SeenIn(body, FrameAt(Later(instant, kHourSeconds))));
}

}  // namespace sextaro::almanac
