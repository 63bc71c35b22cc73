// The cost of printing HO-214 pages as sextaro-cli prints them in text: single
// pages of varied latitudes, declinations and names, the volume of latitudes
// 30 to 39 with declinations 0 to 29.5 of both names, and the whole set
// (latitudes 0 to 89, every tabulated declination, both names). Bytes are the
// text written, form feeds between pages included.
//
// The whole set is 17,280 pages, 106,301,803 bytes, with the sha256
// 0b9d805b73edbc58dc69a01c3b20f6c3830d81831ab9ac451cfb85e10fb7a4ab
// (`sextaro-cli table --lat 0..89 --dec 0..90 --names both -o FILE`); a change
// to how the pages are made keeps those bytes. BM_RowsWholeSet works out the
// same rows without writing them: the arithmetic's share of the text's time.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "cli/TablePages.h"

namespace sextaro::cli {

using angles::AngleKind;

namespace {

// Each page into one reused buffer, as the table command streams them.
std::int64_t PrintPages(const AngleRange& lat, const AngleRange& dec, NameChoice names,
                        std::int64_t& pages) {
  std::int64_t bytes = 0;
  std::string text;
  PageMaker maker;
  ForEachPage(lat, dec, names, [&](const PageSetup& setup) {
    text.clear();
    if (pages++ > 0) text += '\f';
    maker.AppendText(setup, text);
    bytes += static_cast<std::int64_t>(text.size());
    benchmark::DoNotOptimize(text.data());
  });
  return bytes;
}

void Report(benchmark::State& state, std::int64_t bytes, std::int64_t pages) {
  state.SetBytesProcessed(bytes);
  state.counters["pages"] = static_cast<double>(pages);
  state.counters["bytes_per_run"] =
      static_cast<double>(bytes) / static_cast<double>(state.iterations());
}

void PrintRange(benchmark::State& state, const char* lat, const char* dec) {
  const AngleRange lats = ParseAngleRange(lat, AngleKind::Latitude);
  const AngleRange decs = ParseAngleRange(dec, AngleKind::Declination);
  std::int64_t bytes = 0;
  std::int64_t pages = 0;
  for (auto _ : state) {
    pages = 0;
    bytes += PrintPages(lats, decs, NameChoice::AsGiven, pages);
  }
  Report(state, bytes, pages);
}

// One page at a time, each of another latitude and declination, of either
// name.
void BM_TextPage(benchmark::State& state) {
  std::mt19937 random(214);
  std::uniform_int_distribution<int> deg(0, 89);
  std::uniform_int_distribution<int> halfDegrees(0, 148);
  std::uniform_int_distribution<int> name(0, 1);
  struct Page {
    AngleRange Lat;
    AngleRange Dec;
  };
  std::vector<Page> pages;
  for (int i = 0; i < 256; ++i) {
    const std::string lat = std::to_string(deg(random)) + (name(random) ? "N" : "S");
    const std::string dec = std::to_string(halfDegrees(random) / 2.0) + (name(random) ? "N" : "S");
    pages.push_back(
        {ParseAngleRange(lat, AngleKind::Latitude), ParseAngleRange(dec, AngleKind::Declination)});
  }
  std::int64_t bytes = 0;
  std::int64_t count = 0;
  std::size_t i = 0;
  for (auto _ : state) {
    std::int64_t one = 0;
    bytes += PrintPages(pages[i].Lat, pages[i].Dec, NameChoice::AsGiven, one);
    count += one;
    i = (i + 1) % pages.size();
  }
  state.SetBytesProcessed(bytes);
  state.SetItemsProcessed(count);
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

// The whole set's rows worked out and not written: the arithmetic the text
// cannot do without, the floor BM_TextWholeSet is measured against.
void BM_RowsWholeSet(benchmark::State& state) {
  const AngleRange lats = ParseAngleRange("0..89", AngleKind::Latitude);
  const AngleRange decs = ParseAngleRange("0..90", AngleKind::Declination);
  for (auto _ : state) {
    std::int64_t rows = 0;
    TablePageRows pageRows;
    ForEachPage(lats, decs, NameChoice::Both, [&](const PageSetup& setup) {
      pageRows.StartPage(setup.Working);
      for (int ha = 0; ha <= kLastHourAngle; ++ha) {
        const TablePageRow row = pageRows.Row(ha);
        if (row.Blank()) break;
        benchmark::DoNotOptimize(row);
        ++rows;
      }
    });
    state.counters["rows"] = static_cast<double>(rows);
  }
}
BENCHMARK(BM_RowsWholeSet)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sextaro::cli
