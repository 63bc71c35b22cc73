// The cost of the table computation: one entry, and the 181 entries of a
// full table page (hour angles 0 to 180) for latitude 31 N, declination
// 15°30' N with the adjoining 15°00'.
#include <benchmark/benchmark.h>

#include "navmath/TableEntry.h"

namespace sextaro {
namespace {

WorkingValues PageValues() {
  WorkingValues wv;
  wv.WorkLat = 31;
  wv.WorkDec = 15.5;
  wv.AdjDec = 15;
  wv.ExactDec = 15.366667;
  wv.ExactHa = 30;
  return wv;
}

void BM_ComputeTableEntry(benchmark::State& state) {
  WorkingValues wv = PageValues();
  wv.WorkHa = 30;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ComputeTableEntry(wv));
  }
}
BENCHMARK(BM_ComputeTableEntry);

void BM_TablePage(benchmark::State& state) {
  WorkingValues wv = PageValues();
  for (auto _ : state) {
    for (int ha = 0; ha <= 180; ++ha) {
      wv.WorkHa = ha;
      benchmark::DoNotOptimize(ComputeTableEntry(wv));
    }
  }
  state.SetItemsProcessed(state.iterations() * 181);
}
BENCHMARK(BM_TablePage);

}  // namespace
}  // namespace sextaro
