#include "plan/SunBand.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "almanac/Almanac.h"
#include "plan/PoleTrack.h"
#include "plan/RootSearch.h"
#include "plan/SearchPlaces.h"
#include "plan/Sky.h"

namespace sextaro::plan {

namespace {

constexpr double kStep = 600;

// The Sun's altitude in degrees against seconds from the start of the span.
using Altitude = std::function<double(double)>;

struct PieceEnd {
  double T = 0;  // seconds from the start of the span
  BandEndKind Kind = BandEndKind::SpanEnd;
};

// The ends of the pieces on which the Sun only climbs or only sinks: the
// span's ends and each sampled turn, refined between its neighbours.
std::vector<PieceEnd> PieceEnds(const Altitude& altitude, double lengthS) {
  const auto samples = static_cast<size_t>(std::ceil(lengthS / kStep)) + 1;
  std::vector<double> t(samples);
  std::vector<double> v(samples);
  for (size_t i = 0; i < samples; ++i) {
    t[i] = std::min(lengthS, static_cast<double>(i) * kStep);
    v[i] = altitude(t[i]);
  }
  std::vector<PieceEnd> ends{{0, BandEndKind::SpanEnd}};
  for (size_t i = 1; i + 1 < samples; ++i) {
    const double before = v[i] - v[i - 1];
    const double after = v[i + 1] - v[i];
    if (!((before > 0 && after <= 0) || (before < 0 && after >= 0))) continue;
    const double sign = before > 0 ? -1 : 1;  // a peak as the least of -altitude
    ends.push_back({FindMinimum([&](double s) { return sign * altitude(s); }, t[i - 1], t[i + 1]),
                    BandEndKind::Turn});
  }
  ends.push_back({lengthS, BandEndKind::SpanEnd});
  return ends;
}

// The stretch within the band of the piece from a to b, if the Sun goes the
// way asked on it and reaches the band: each end is the piece's own end
// where that lies in the band, else the crossing of the limit.
std::optional<BandStretch> StretchOf(const Altitude& altitude, const almanac::Instant& from,
                                     PieceEnd a, PieceEnd b, bool rising, double lowDeg,
                                     double highDeg) {
  const double fa = altitude(a.T);
  const double fb = altitude(b.T);
  if ((fb > fa) != rising || std::max(fa, fb) < lowDeg || std::min(fa, fb) > highDeg) {
    return std::nullopt;
  }
  const auto end = [&](const PieceEnd& e, double altitudeDeg) {
    return BandEnd{almanac::Later(from, e.T), altitudeDeg, e.Kind};
  };
  const auto crossing = [&](double level) {
    const std::vector<Crossing> found =
        FindCrossings([&](double s) { return altitude(a.T + s) - level; }, b.T - a.T, b.T - a.T);
    return BandEnd{almanac::Later(from, a.T + (found.empty() ? 0 : found.front().T)), level,
                   BandEndKind::Crossing};
  };
  const BandEnd low = rising ? end(a, fa) : end(b, fb);
  const BandEnd high = rising ? end(b, fb) : end(a, fa);
  return BandStretch{low.AltitudeDeg < lowDeg ? crossing(lowDeg) : low,
                     high.AltitudeDeg > highDeg ? crossing(highDeg) : high};
}

}  // namespace

std::vector<BandStretch> SunBandStretches(const fix::Track& track, const almanac::Instant& from,
                                          double lengthS, bool rising, double lowDeg,
                                          double highDeg) {
  SearchPlaces sun(from, lengthS, {*almanac::FindBody("Sun")});
  const Altitude altitude = [&](double s) {
    return HorizontalOf(sun.At(0, s), DrAt(track, almanac::Later(from, s))).HcDeg;
  };
  const std::vector<PieceEnd> ends = PieceEnds(altitude, lengthS);
  std::vector<BandStretch> stretches;
  for (size_t k = 0; k + 1 < ends.size(); ++k) {
    if (ends[k + 1].T <= ends[k].T) continue;
    if (const auto stretch =
            StretchOf(altitude, from, ends[k], ends[k + 1], rising, lowDeg, highDeg)) {
      stretches.push_back(*stretch);
    }
  }
  return stretches;
}

}  // namespace sextaro::plan
