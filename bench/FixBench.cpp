// The fix's cost against the length of the log: a log of N star sights read
// from its TOML text and worked to a running fix (the almanac, corrections
// and intercept of every sight, then the least squares), at 1,000, 10,000
// and 100,000 sights (the most a log may hold). It should grow in step with
// N. The whole program on such a file, with its memory:
//   /usr/bin/time -v sextaro-cli fix big.toml -o /dev/null
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "almanac/Almanac.h"
#include "fix/Intercept.h"
#include "fix/SightWork.h"
#include "sightlog/SightLog.h"

namespace sextaro::cli {
namespace {

// Stars shot round the horizon over two hours from a ship on 090 at 6 kn,
// each Hs the altitude at the true track (so that every intercept is within
// the refraction's minute or two).
std::string LogOf(int sights) {
  const char* const stars[] = {"Kochab", "Hamal",  "Enif",   "Capella",   "Vega",
                               "Deneb",  "Altair", "Mirfak", "Aldebaran", "Polaris"};
  const fix::Track track{
      {41.0833, -70.3333}, almanac::InstantOf(almanac::ParseTime("2026-12-30T22:00:00Z")), 90, 6};
  std::string text =
      "[observer]\nheight_of_eye_m = 0\n\n[dr]\ntime = \"2026-12-30T22:00:00Z\"\n"
      "lat = 41.0833\nlon = -70.3333\ncourse_deg = 90\nspeed_kn = 6\n";
  int written = 0;
  for (int k = 0; written < sights; ++k) {
    const almanac::Instant t = almanac::Later(track.Time, (k % 7200) * 1.0);
    const almanac::Body body = *almanac::FindBody(stars[k % 10]);
    const almanac::Place place = almanac::PlaceOf(body, t);
    const double hc = fix::DirectAt(fix::DeadReckon(track, t), place.GhaDeg, place.DecDeg).Hc;
    if (hc < 15) continue;
    char sight[160];
    std::snprintf(sight, sizeof sight, "\n[[sight]]\ntime = \"%s\"\nbody = \"%s\"\nhs = %.5f\n",
                  almanac::IsoText(t).c_str(), body.Name.c_str(), hc);
    text += sight;
    ++written;
  }
  return text;
}

void FixOfLog(benchmark::State& state) {
  const std::string text = LogOf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const sightlog::SightLog log = sightlog::ReadSightLog(text, "bench.toml");
    benchmark::DoNotOptimize(fix::WorkSights(log.Observer, log.Dr, log.Sights, {}));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FixOfLog)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace sextaro::cli
