// The cost of printing HO-214 pages as sextaro-cli prints them in text: one
// page, the volume of latitudes 30 to 39 with declinations 0 to 29.5 of both
// names, and the whole set (latitudes 0 to 89, every tabulated declination,
// both names). Bytes are the text written, form feeds between pages included.
#include <benchmark/benchmark.h>

#include <string>

#include "cli/TablePages.h"

namespace sextaro::cli {

using angles::AngleKind;

namespace {

// Each page into one reused buffer, as the table command streams them.
std::int64_t PrintPages(const char* lat, const char* dec, std::int64_t& pages) {
  std::int64_t bytes = 0;
  std::string text;
  ForEachPage(ParseAngleRange(lat, AngleKind::Latitude),
              ParseAngleRange(dec, AngleKind::Declination), NameChoice::AsGiven,
              [&](const PageSetup& setup) {
                text.clear();
                if (pages++ > 0) text += '\f';
                AppendPageText(setup, text);
                bytes += static_cast<std::int64_t>(text.size());
                benchmark::DoNotOptimize(text.data());
              });
  return bytes;
}

void PrintRange(benchmark::State& state, const char* lat, const char* dec) {
  std::int64_t bytes = 0;
  std::int64_t pages = 0;
  for (auto _ : state) {
    pages = 0;
    bytes += PrintPages(lat, dec, pages);
  }
  state.SetBytesProcessed(bytes);
  state.counters["pages"] = static_cast<double>(pages);
  state.counters["bytes_per_run"] =
      static_cast<double>(bytes) / static_cast<double>(state.iterations());
}

void BM_TextPage(benchmark::State& state) {
  PrintRange(state, "31N", "15.5N");
}
BENCHMARK(BM_TextPage);

void BM_TextVolume30To39(benchmark::State& state) {
  PrintRange(state, "30N..39N", "0..29.5");
}
BENCHMARK(BM_TextVolume30To39)->Unit(benchmark::kMillisecond);

void BM_TextWholeSet(benchmark::State& state) {
  PrintRange(state, "0..89", "0..90");
}
BENCHMARK(BM_TextWholeSet)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sextaro::cli
