/*
 * Fits the bodies' vectors and the equation of the equinoxes over one span, and reads nearby times
 * from that fit. PlaceAt goes through At, which refits by way of Sample when a time leaves the
 * span. A single fit and a single buffer are held, so times that jump between spans refit at each
 * jump, and the next call overwrites what At returned.
 */
#include "almanac/SmoothPlaces.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>
#include <utility>

#include "almanac/ApparentPlace.h"
#include "almanac/DateFrame.h"
#include "almanac/SemiDiameter.h"
#include "angles/AngleMath.h"

namespace sextaro::almanac {
namespace {

EquatorialOfDate PlaceInFrame(const Body& body, const DateFrame& frame) {
  switch (body.Kind) {
    case BodyKind::Sun:
      return SunApparentPlace(frame);
    case BodyKind::Moon:
      return MoonApparentPlace(frame);
    case BodyKind::Planet:
      return PlanetApparentPlace(frame, body.Index).Place;
    case BodyKind::Star:
      return StarApparentPlace(frame, body.Index);
  }
  return {};
}

}  // namespace

SmoothPlaces::SmoothPlaces(const Instant& origin, std::vector<Body> bodies, double spanDays,
                           int nodes)
    : origin_(origin),
      bodies_(std::move(bodies)),
      span_(spanDays),
      nodes_(nodes),
      values_(bodies_.size() * 3 + 1) {}

void SmoothPlaces::Sample(double t, double* values) const {
  const DateFrame frame = FrameAt(Later(origin_, t * ERFA_DAYSEC));
  for (const Body& body : bodies_) {
    const EquatorialOfDate e = PlaceInFrame(body, frame);
    // Vectors rather than angles, as right ascension jumps from 360 to 0 and a polynomial cannot
    // follow that.
    eraS2p(e.RaDeg * ERFA_DD2R, e.DecDeg * ERFA_DD2R, e.DistanceAu, values);
    values += 3;
  }
  *values = frame.EqEqDeg;
}

const std::vector<double>& SmoothPlaces::At(double t) {
  if (!fit_ || t < fit_->Start() || t > fit_->End()) {
    // Spans start at whole multiples of span_: with 4 days, t = 9.5 gives floor(2.375) * 4 = 8.
    const double start = std::floor(t / span_) * span_;
    fit_.emplace(start, span_, nodes_, static_cast<int>(values_.size()),
                 [this](double at, double* values) { Sample(at, values); });
  }
  fit_->Evaluate(t, values_.data());
  return values_;
}

Place SmoothPlaces::PlaceAt(std::size_t index, double t) {
  const std::vector<double>& values = At(t);
  double ra = 0;
  double dec = 0;
  double distanceAu = 0;
  eraP2s(In(&values[3 * index]), &ra, &dec, &distanceAu);
  Place place;
  // Sidereal time turns some 361 degrees a day, so it is computed at t itself and not fitted.
  place.GhaAriesDeg = angles::Wrap360(GmstDeg(Later(origin_, t * ERFA_DAYSEC)) + values.back());
  place.GhaDeg = angles::Wrap360(place.GhaAriesDeg - ra * ERFA_DR2D);
  place.DecDeg = dec * ERFA_DR2D;
  place.SdArcmin = SemiDiameterArcmin(bodies_[index], distanceAu);
  place.HpArcmin = HorizontalParallaxArcmin(distanceAu);
  return place;
}

}  // namespace sextaro::almanac
