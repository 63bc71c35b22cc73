// Main-menu entry 1: a page of the HO-214 table for a latitude and declination.
// The page's set-up, rows and printing are also here for another program that
// produces the same page without the prompts and the pauses.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "console/AngleDisplay.h"
#include "console/NumberFormat.h"
#include "navmath/TableColumn.h"
#include "navmath/TableEntry.h"
#include "navmath/WorkingValues.h"

namespace sextaro {

class Console;
class Screen;
struct Worksheet;

inline constexpr int kLastHourAngle = TableColumn::kLastHourAngle;

// SetUpTablePage
//   Given:    lat, dec       the magnitudes of the latitude and declination
//                            entries, degrees
//             roundToTable   the answer "Y" to the rounding question
//             contraryNames  the two names differ
//             wv.AdjDec      from the last RoundToTable, kept when rounding is
//                            declined
//   Returned: wv  WorkLat (negative for contrary names) and WorkDec; ExactDec,
//                 TabDec, AdjDec and DecIncrement when rounding
//   Notes:    What menu 1 does after its prompts: rounding takes the latitude
//             to a whole degree and the declination to the table.
void SetUpTablePage(WorkingValues& wv, double lat, double dec, bool roundToTable,
                    bool contraryNames);

// A half of a row as it is printed, the one source of its text and data: the
// altitude's shown degrees and minutes, Z as its field shows it (tenths of a
// degree), the differences in whole hundredths of a minute. A half is shown
// when its altitude is 5 degrees or more, so the altitude has no sign.
struct TablePageHalf {
  bool Shown = false;
  ShownAngle Alt;
  double Az = 0;
  int DeltaD = 0;
  int DeltaT = 0;
  // The altitude as printed, in degrees.
  double AltDegrees() const;
};

// One row: the declination on the left, the adjoining one on the right.
struct TablePageRow {
  int Ha = 0;
  TablePageHalf Work;
  TablePageHalf Adj;
  // A row blank on both halves is the page's last; otherwise the page ends
  // with the row for kLastHourAngle.
  bool Blank() const { return !Work.Shown && !Adj.Shown; }
};

// The row of a table line.
TablePageRow TablePageRowOf(int ha, const TableEntry& entry);
TablePageRow ComputeTablePageRow(const WorkingValues& wv, int ha);

// The rows of one page after another, the same as ComputeTablePageRow gives:
// each declination column of a page is worked out once for all its rows, and
// the column a page shares with the page before (its adjoining declination is
// the other's working one, or the other way round) is taken over.
class TablePageRows {
 public:
  // Starts the page of wv's WorkLat, WorkDec and AdjDec.
  void StartPage(const WorkingValues& wv);
  // A row of the page started last; ha from 0 to kLastHourAngle.
  TablePageRow Row(int ha);

 private:
  // A column and the halves made of its rows so far: a column is printed on
  // two pages.
  struct Column {
    Column(double lat, double dec) : Values(lat, dec) {}
    TableColumn Values;
    std::array<TablePageHalf, kLastHourAngle + 1> Halves{};
    int Made = 0;  // for the hour angles below this
  };
  const TablePageHalf& HalfAt(Column& column, int ha);

  std::array<std::optional<Column>, 2> columns_;
  std::size_t work_ = 0;  // the working column's index; the other is the adjoining one
};

// The three header lines (" LAT 31°00',  DEC 15°30',  SAME ...", the column
// titles and their units), each ended.
void PrintTablePageHeader(Screen& out, const WorkingValues& wv, bool contraryNames);

namespace table_row {
inline constexpr FieldFormat kHaLeft = FixedFieldFormat(" ###");
inline constexpr FieldFormat kAz = FixedFieldFormat("###.#");
inline constexpr FieldFormat kAdjAz = FixedFieldFormat("   ###.#");
inline constexpr FieldFormat kHaRight = FixedFieldFormat("   ###");
// The tab stops of a row: each half's altitude, differences and Z, and the
// bar between the halves.
inline constexpr int kAltColumn = 7;
inline constexpr int kDeltaDColumn = 17;
inline constexpr int kDeltaTColumn = 22;
inline constexpr int kAzColumn = 28;
inline constexpr int kBarColumn = 37;
inline constexpr const char* kBar = "|  ";
inline constexpr int kAdjAltColumn = 40;
inline constexpr int kAdjDeltaDColumn = 50;
inline constexpr int kAdjDeltaTColumn = 55;
inline constexpr int kAdjAzColumn = 58;
}  // namespace table_row

// One row, ended; a blank row is an empty line. Out is the Screen or another
// printer with its TabTo, PrintText, PrintField and EndLine.
template <class Out>
void PrintTablePageRow(Out& out, const TablePageRow& row) {
  using namespace table_row;
  const double ha = row.Ha;
  const TablePageHalf& work = row.Work;
  const TablePageHalf& adj = row.Adj;
  if (work.Shown) {
    out.PrintField(kHaLeft, ha);
    out.TabTo(kAltColumn);
    PrintTableAngle(out, false, work.Alt);
    out.TabTo(kDeltaDColumn);
    PrintHundredths(out, work.DeltaD);
    out.TabTo(kDeltaTColumn);
    PrintHundredths(out, work.DeltaT);
    out.TabTo(kAzColumn);
    out.PrintField(kAz, work.Az);
    out.TabTo(kBarColumn);
    out.PrintText(kBar);
  }
  if (adj.Shown) {
    out.TabTo(kAdjAltColumn);
    PrintTableAngle(out, false, adj.Alt);
    out.TabTo(kAdjDeltaDColumn);
    PrintHundredths(out, adj.DeltaD);
    out.TabTo(kAdjDeltaTColumn);
    PrintHundredths(out, adj.DeltaT);
    out.TabTo(kAdjAzColumn);
    out.PrintField(kAdjAz, adj.Az);
    out.PrintField(kHaRight, ha);
  }
  out.EndLine();
}

// The workflow: the prompts, the header kept on rows 1 to 3, one row per
// whole hour angle from 0 with a pause after each until a blank row, Esc or
// kLastHourAngle, then the wait for Enter.
void TablePage(Console& con, Worksheet& ws);

}  // namespace sextaro
