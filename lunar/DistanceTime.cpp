#include "lunar/DistanceTime.h"

#include <cmath>
#include <vector>

#include "almanac/Time.h"
#include "lunar/SkyVector.h"

namespace sextaro::lunar {
namespace {

// The distance changes about half a degree an hour and turns back at most
// once in a day; a sample every 20 minutes steps over two crossings only
// where it turns back, and there it changes too slowly to give a time.
constexpr double kSampleMinutes = 20;
constexpr double kSecondsPerMinute = 60;

almanac::Body TheMoon() {
  return *almanac::FindBody("Moon");
}

}  // namespace

double GeocentricDistanceDeg(almanac::FittedAlmanac& almanac, const almanac::Body& other,
                             const almanac::Instant& instant) {
  const almanac::Place moon = almanac.PlaceOf(TheMoon(), instant);
  const almanac::Place body = almanac.PlaceOf(other, instant);
  return AngleBetweenDeg(FromGhaDec(moon.GhaDeg, moon.DecDeg),
                         FromGhaDec(body.GhaDeg, body.DecDeg));
}

std::optional<DistanceTime> TimeOfDistance(almanac::FittedAlmanac& almanac,
                                           const almanac::Body& other, double distanceDeg,
                                           const almanac::Instant& near) {
  const auto misfit = [&](double seconds) {
    return GeocentricDistanceDeg(almanac, other, almanac::Later(near, seconds)) - distanceDeg;
  };
  const double step = kSampleMinutes * kSecondsPerMinute;
  const int steps = static_cast<int>(kSearchHours * 60 / kSampleMinutes);
  std::vector<double> values;
  for (int k = -steps; k <= steps; ++k) values.push_back(misfit(k * step));

  std::optional<double> best;
  for (int k = -steps; k < steps; ++k) {
    double a = k * step;
    double b = a + step;
    double fa = values[static_cast<std::size_t>(k + steps)];
    double fb = values[static_cast<std::size_t>(k + steps + 1)];
    // A sample exactly on the distance counts once, as the start of its step.
    if (fb == 0 || (fa != 0 && fa * fb > 0)) continue;
    // Illinois: false position, halving the value at the end that is kept
    // twice running so that neither end stays put.
    int lastMoved = 0;  // -1: a, +1: b
    for (int i = 0; i < 100 && std::fabs(b - a) > 1e-3 && fa != 0 && fb != 0; ++i) {
      const double c = (fa * b - fb * a) / (fa - fb);
      const double fc = misfit(c);
      if (fc * fb > 0) {
        b = c;
        fb = fc;
        if (lastMoved == 1) fa /= 2;
        lastMoved = 1;
      } else {
        a = c;
        fa = fc;
        if (lastMoved == -1) fb /= 2;
        lastMoved = -1;
      }
    }
    const double root = std::fabs(fa) < std::fabs(fb) ? a : b;
    if (!best || std::fabs(root) < std::fabs(*best)) best = root;
  }
  if (!best) return std::nullopt;
  constexpr double kRateStepS = 30;
  const double rateDegPerS =
      (misfit(*best + kRateStepS) - misfit(*best - kRateStepS)) / (2 * kRateStepS);
  return DistanceTime{almanac::Later(near, *best), rateDegPerS * 60};
}

}  // namespace sextaro::lunar
