// The almanac's speed: one place at one instant, directly (from the build's
// fits of the theories) and from the day's fits (a minute apart, as a file of
// times or a fix's sights ask), and a year of daily pages
// (8,760 hours of the Sun, Moon, four planets and Aries, the 58 stars daily)
// to set beside PyEphem's time for the same places (bench/pyephem_year.py).
#include <benchmark/benchmark.h>

#include "almanac/Almanac.h"
#include "almanac/DailyPage.h"
#include "almanac/FittedAlmanac.h"

namespace sextaro::almanac {
namespace {

void OnePlace(benchmark::State& state, const char* name) {
  const Body body = *FindBody(name);
  Instant t = InstantOf(ParseTime("2026-12-30T17:05:12Z"));
  for (auto _ : state) {
    benchmark::DoNotOptimize(PlaceOf(body, t));
    t = Later(t, 61);
  }
}
BENCHMARK_CAPTURE(OnePlace, Sun, "Sun")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OnePlace, Moon, "Moon")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OnePlace, Mars, "Mars")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OnePlace, Vega, "Vega")->Unit(benchmark::kMicrosecond);

void OneFittedPlace(benchmark::State& state, const char* name) {
  const Body body = *FindBody(name);
  Instant t = InstantOf(ParseTime("2026-12-30T17:05:12Z"));
  FittedAlmanac almanac;
  for (auto _ : state) {
    benchmark::DoNotOptimize(almanac.PlaceOf(body, t));
    t = Later(t, 61);
  }
}
BENCHMARK_CAPTURE(OneFittedPlace, Sun, "Sun")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OneFittedPlace, Moon, "Moon")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OneFittedPlace, Mars, "Mars")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OneFittedPlace, Vega, "Vega")->Unit(benchmark::kMicrosecond);

void YearOfDailyPages(benchmark::State& state) {
  const DayRange year = DaysFrom(ParseDate("2026-01-01"), ParseDate("2026-12-31"));
  for (auto _ : state)
    ForEachDailyPage(year, [](const DailyPage& page) { benchmark::DoNotOptimize(page); });
}
BENCHMARK(YearOfDailyPages)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
}  // namespace sextaro::almanac
