// The cost of printing HO-214 pages as sextaro-cli prints them in text: one
// page, and the volume of latitudes 30 to 39 with declinations 0 to 29.5 of
// both names. Bytes are the text written (rows and header lines with their
// line ends).
#include <benchmark/benchmark.h>

#include "cli/TablePages.h"

namespace sextaro::cli {
namespace {

std::int64_t PrintPages(const char* lat, const char* dec, std::int64_t& rows) {
  std::int64_t bytes = 0;
  ForEachPage(ParseAngleRange(lat, AngleKind::Latitude),
              ParseAngleRange(dec, AngleKind::Declination), NameChoice::AsGiven,
              [&](const PageSpec& spec) {
                const PageText page = TypesetPage(spec, false);
                for (const std::string& line : page.Header) bytes += line.size() + 1;
                for (const std::string& line : page.Rows) bytes += line.size() + 1;
                rows += static_cast<std::int64_t>(page.Rows.size());
              });
  return bytes;
}

void BM_TextPage(benchmark::State& state) {
  std::int64_t bytes = 0;
  std::int64_t rows = 0;
  for (auto _ : state) bytes += PrintPages("31N", "15.5N", rows);
  state.SetBytesProcessed(bytes);
  state.SetItemsProcessed(rows);
}
BENCHMARK(BM_TextPage);

void BM_TextVolume30To39(benchmark::State& state) {
  std::int64_t bytes = 0;
  std::int64_t rows = 0;
  for (auto _ : state) bytes += PrintPages("30N..39N", "0..29.5", rows);
  state.SetBytesProcessed(bytes);
  state.SetItemsProcessed(rows);
}
BENCHMARK(BM_TextVolume30To39)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sextaro::cli
