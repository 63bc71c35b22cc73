#include "almanac/FittedAlmanac.h"

#include <erfa.h>
#include <erfam.h>

#include <algorithm>
#include <cmath>

#include "angles/AngleMath.h"

namespace sextaro::almanac {
namespace {

// Past this many spans of node frames, or of bodies' spans, all is
// forgotten and fitted anew: the memory stays bounded whatever the instants.
constexpr std::size_t kMostSpans = 64;
constexpr std::size_t kMostBodySpans = 4096;

int KeyOf(const Body* body) {
  return body ? static_cast<int>(body->Kind) * 1000 + body->Index : -1;
}

// The fitted values: the equation of the equinoxes (deg); the place of date
// as a vector (AU; a star's of unit length); for a planet the cosine of its
// phase angle, its distance from the Sun (AU) and Saturn's ring tilt (deg).
// The cosine, not the angle, because the angle has a corner at opposition.
int ComponentsOf(const Body* body) {
  if (!body) return 1;
  return body->Kind == BodyKind::Planet ? 7 : 4;
}

void ToValues(const Body* body, const DateFrame& frame, double* values) {
  values[0] = frame.EqEqDeg;
  if (!body) return;
  const SeenPlace seen = SeenIn(*body, frame);
  eraS2p(seen.Place.RaDeg * ERFA_DD2R, seen.Place.DecDeg * ERFA_DD2R, seen.Place.DistanceAu,
         values + 1);
  if (body->Kind != BodyKind::Planet) return;
  values[4] = std::cos(seen.PhaseAngleDeg * ERFA_DD2R);
  values[5] = seen.SunDistanceAu;
  values[6] = seen.RingTiltDeg;
}

SeenPlace FromValues(const Body* body, const double* values, const Instant& instant) {
  SeenPlace seen;
  seen.GastDeg = angles::Wrap360(GmstDeg(instant) + values[0]);
  if (!body) return seen;
  double ra = 0;
  double dec = 0;
  double r = 0;
  eraP2s(In(values + 1), &ra, &dec, &r);
  seen.Place = {angles::Wrap360(ra * ERFA_DR2D), dec * ERFA_DR2D, r};
  if (body->Kind != BodyKind::Planet) return seen;
  seen.PhaseAngleDeg = std::acos(std::clamp(values[4], -1.0, 1.0)) * ERFA_DR2D;
  seen.SunDistanceAu = values[5];
  seen.RingTiltDeg = values[6];
  return seen;
}

}  // namespace

Place FittedAlmanac::PlaceOf(const Body& body, const Instant& instant) {
  const SeenPlace now = SeenAt(&body, instant);
  if (body.Kind == BodyKind::Star) return PlaceFrom(body, now, now);
  return PlaceFrom(body, now, SeenAt(&body, Later(instant, kHourSeconds)));
}

double FittedAlmanac::GhaAries(const Instant& instant) {
  return SeenAt(nullptr, instant).GastDeg;
}

std::size_t FittedAlmanac::FitCount() const {
  return static_cast<std::size_t>(std::count_if(
      spans_.begin(), spans_.end(), [](const auto& d) { return d.second.Fit.has_value(); }));
}

SeenPlace FittedAlmanac::SeenAt(const Body* body, const Instant& instant) {
  if (nodeFrames_.size() >= kMostSpans || spans_.size() >= kMostBodySpans) {
    nodeFrames_.clear();
    spans_.clear();
  }
  const double mjd = (instant.Ut1Jd1 - ERFA_DJM0) + instant.Ut1Jd2;
  const double startMjd = std::floor(mjd / kSpanDays) * kSpanDays;
  const long span = static_cast<long>(startMjd);
  SpanOfBody& entry = spans_[{span, KeyOf(body)}];
  if (!entry.Fit && entry.DirectCount < kDirectBeforeFit) {
    ++entry.DirectCount;
    const DateFrame frame = FrameAt(instant);
    return body ? SeenIn(*body, frame) : SeenPlace{frame.GastDeg, {}, 0, 0, 0};
  }
  const int components = ComponentsOf(body);
  if (!entry.Fit) {
    const SpanFrames& nodes = NodeFrames(span, Later(instant, -(mjd - startMjd) * ERFA_DAYSEC));
    std::vector<double> values(static_cast<std::size_t>(kFitNodes * components));
    for (int k = 0; k < kFitNodes; ++k)
      ToValues(body, nodes.Frames[static_cast<std::size_t>(k)],
               &values[static_cast<std::size_t>(k * components)]);
    entry.Fit.emplace(0.0, kSpanDays, kFitNodes, components, values);
    entry.FitDeltaTSeconds = nodes.DeltaTSeconds;
  }
  double values[7];
  const double ttShiftDays = (DeltaTOf(instant) - entry.FitDeltaTSeconds) / ERFA_DAYSEC;
  entry.Fit->Evaluate(mjd - startMjd + ttShiftDays, values);
  return FromValues(body, values, instant);
}

const FittedAlmanac::SpanFrames& FittedAlmanac::NodeFrames(long span, const Instant& spanStart) {
  SpanFrames& nodes = nodeFrames_[span];
  if (nodes.Frames.empty()) {
    nodes.DeltaTSeconds = DeltaTOf(spanStart);
    for (int k = 0; k < kFitNodes; ++k)
      nodes.Frames.push_back(FrameAt(
          Later(spanStart, ChebyshevFit::NodeTime(0, kSpanDays, kFitNodes, k) * ERFA_DAYSEC)));
  }
  return nodes;
}

}  // namespace sextaro::almanac
