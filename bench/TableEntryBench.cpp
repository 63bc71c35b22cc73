// The cost of the table computation: one entry, and the 181 entries of a
// full table page (hour angles 0 to 180) for latitude 31 N, declination
// 15°30' N with the adjoining 15°00'.
#include <benchmark/benchmark.h>

#include "driver/Worksheet.h"
#include "navmath/TableEntry.h"

namespace sextaro {
namespace {

Worksheet PageWorksheet() {
  Worksheet ws = StartWorksheet();
  ws.MenuChoice = 1;
  ws.WorkLat = 31;
  ws.WorkDec = 15.5;
  ws.AdjDec = 15;
  ws.ExactDec = 15.366667;
  ws.ExactHa = 30;
  return ws;
}

void BM_ComputeTableEntry(benchmark::State& state) {
  Worksheet ws = PageWorksheet();
  ws.WorkHa = 30;
  for (auto _ : state) {
    ComputeTableEntry(ws);
    benchmark::DoNotOptimize(ws.Table);
  }
}
BENCHMARK(BM_ComputeTableEntry);

void BM_TablePage(benchmark::State& state) {
  Worksheet ws = PageWorksheet();
  for (auto _ : state) {
    for (int ha = 0; ha <= 180; ++ha) {
      ws.WorkHa = ha;
      ComputeTableEntry(ws);
      benchmark::DoNotOptimize(ws.Table);
    }
  }
  state.SetItemsProcessed(state.iterations() * 181);
}
BENCHMARK(BM_TablePage);

}  // namespace
}  // namespace sextaro
