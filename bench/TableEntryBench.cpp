// The cost of the table computation: one entry, and the rows of whole table
// pages. The inputs vary from one call to the next (latitudes, declinations
// and hour angles spread over the table, both names), so that what is timed
// is the arithmetic and not a value met again.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <random>
#include <vector>

#include "navmath/RoundToTable.h"
#include "navmath/TableColumn.h"
#include "navmath/TableEntry.h"

namespace sextaro {
namespace {

constexpr int kLastHourAngle = TableColumn::kLastHourAngle;

// Pages of random whole-degree latitudes and tabulated declinations, half of
// them of contrary names (a negative WorkLat), rounded as a table page rounds.
std::vector<WorkingValues> RandomPages(std::size_t count) {
  std::mt19937 random(214);
  std::uniform_int_distribution<int> lat(0, 89);
  std::uniform_int_distribution<int> halfDegrees(0, 148);
  std::vector<WorkingValues> pages(count);
  for (std::size_t i = 0; i < count; ++i) {
    WorkingValues& wv = pages[i];
    wv.ExactDec = halfDegrees(random) / 2.0;
    RoundToTable(wv);
    wv.WorkDec = wv.TabDec;
    wv.WorkLat = i % 2 == 1 ? -lat(random) : lat(random);
  }
  return pages;
}

// A page ends with the first row whose two altitudes are below 5 degrees.
constexpr double kAltitudeLimit = 5;

void BM_ComputeTableEntry(benchmark::State& state) {
  std::vector<WorkingValues> entries = RandomPages(4096);
  std::mt19937 random(31);
  std::uniform_int_distribution<int> ha(0, 180);
  for (WorkingValues& wv : entries) {
    wv.WorkHa = ha(random);
    wv.ExactHa = wv.WorkHa + 0.3;
    wv.ExactDec = wv.WorkDec + 0.1;
  }
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ComputeTableEntry(entries[i]));
    i = (i + 1) % entries.size();
  }
}
BENCHMARK(BM_ComputeTableEntry);

// A page's rows as the interactive page makes them, one entry per row.
void BM_TablePage(benchmark::State& state) {
  std::vector<WorkingValues> pages = RandomPages(256);
  std::size_t i = 0;
  std::int64_t rows = 0;
  for (auto _ : state) {
    WorkingValues& wv = pages[i];
    for (int ha = 0; ha <= kLastHourAngle; ++ha) {
      wv.WorkHa = ha;
      const TableEntry e = ComputeTableEntry(wv);
      benchmark::DoNotOptimize(e);
      ++rows;
      if (e.Alt < kAltitudeLimit && e.AdjAlt < kAltitudeLimit) break;
    }
    i = (i + 1) % pages.size();
  }
  state.SetItemsProcessed(rows);
}
BENCHMARK(BM_TablePage);

// The same pages' rows from their two declination columns, as the companion
// makes them (here no page shares a column with the one before).
void BM_TablePageByColumns(benchmark::State& state) {
  const std::vector<WorkingValues> pages = RandomPages(256);
  std::size_t i = 0;
  std::int64_t rows = 0;
  for (auto _ : state) {
    TableColumn work(pages[i].WorkLat, pages[i].WorkDec);
    TableColumn adj(pages[i].WorkLat, pages[i].AdjDec);
    for (int ha = 0; ha <= kLastHourAngle; ++ha) {
      const TableColumn::Row w = work.At(ha);
      const TableColumn::Row a = adj.At(ha);
      benchmark::DoNotOptimize(w);
      benchmark::DoNotOptimize(a);
      ++rows;
      if (w.Alt < kAltitudeLimit && a.Alt < kAltitudeLimit) break;
    }
    i = (i + 1) % pages.size();
  }
  state.SetItemsProcessed(rows);
}
BENCHMARK(BM_TablePageByColumns);

}  // namespace
}  // namespace sextaro
