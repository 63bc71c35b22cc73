#include "plan/SunBand.h"

#include <algorithm>
#include <cmath>

#include "almanac/Almanac.h"
#include "plan/PoleTrack.h"
#include "plan/RootSearch.h"
#include "plan/SearchPlaces.h"
#include "plan/Sky.h"

namespace sextaro::plan {

namespace {

constexpr double kStep = 600;

}  // namespace

std::vector<BandStretch> SunBandStretches(const fix::Track& track, const almanac::Instant& from,
                                          double lengthS, bool rising, double lowDeg,
                                          double highDeg) {
  SearchPlaces sun(from, lengthS, {*almanac::FindBody("Sun")});
  const auto altitude = [&](double s) {
    return HorizontalOf(sun.At(0, s), DrAt(track, almanac::Later(from, s))).HcDeg;
  };
  const auto samples = static_cast<size_t>(std::ceil(lengthS / kStep)) + 1;
  std::vector<double> t(samples);
  std::vector<double> v(samples);
  for (size_t i = 0; i < samples; ++i) {
    t[i] = std::min(lengthS, static_cast<double>(i) * kStep);
    v[i] = altitude(t[i]);
  }

  // The ends of the pieces on which the Sun only climbs or only sinks: the
  // span's ends and each sampled turn, refined between its neighbours.
  std::vector<std::pair<double, BandEndKind>> ends{{0, BandEndKind::SpanEnd}};
  for (size_t i = 1; i + 1 < samples; ++i) {
    const double before = v[i] - v[i - 1];
    const double after = v[i + 1] - v[i];
    if (!((before > 0 && after <= 0) || (before < 0 && after >= 0))) continue;
    const double sign = before > 0 ? -1 : 1;  // a peak as the least of -altitude
    ends.emplace_back(FindMinimum([&](double s) { return sign * altitude(s); }, t[i - 1], t[i + 1]),
                      BandEndKind::Turn);
  }
  ends.emplace_back(lengthS, BandEndKind::SpanEnd);

  const auto crossing = [&](double a, double b, double level) {
    const std::vector<Crossing> found =
        FindCrossings([&](double s) { return altitude(a + s) - level; }, b - a, b - a);
    return BandEnd{almanac::Later(from, a + (found.empty() ? 0 : found.front().T)), level,
                   BandEndKind::Crossing};
  };
  std::vector<BandStretch> stretches;
  for (size_t k = 0; k + 1 < ends.size(); ++k) {
    const auto [a, kindA] = ends[k];
    const auto [b, kindB] = ends[k + 1];
    if (b <= a) continue;
    const double fa = altitude(a);
    const double fb = altitude(b);
    if ((fb > fa) != rising || std::max(fa, fb) < lowDeg || std::min(fa, fb) > highDeg) continue;
    const BandEnd low = rising ? BandEnd{almanac::Later(from, a), fa, kindA}
                               : BandEnd{almanac::Later(from, b), fb, kindB};
    const BandEnd high = rising ? BandEnd{almanac::Later(from, b), fb, kindB}
                                : BandEnd{almanac::Later(from, a), fa, kindA};
    stretches.push_back({low.AltitudeDeg < lowDeg ? crossing(a, b, lowDeg) : low,
                         high.AltitudeDeg > highDeg ? crossing(a, b, highDeg) : high});
  }
  return stretches;
}

}  // namespace sextaro::plan
