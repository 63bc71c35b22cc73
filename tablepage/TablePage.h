// Main-menu entry 1: a page of the HO-214 table for a latitude and declination.
// The page's set-up, rows and printing are also here for another program that
// produces the same page without the prompts and the pauses.
#pragma once

#include "navmath/TableEntry.h"
#include "navmath/WorkingValues.h"

namespace sextaro {

class Console;
class Screen;
struct Worksheet;

inline constexpr int kLastHourAngle = 180;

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

// One row: the declination on the left, the adjoining one on the right. A half
// whose altitude is below 5 degrees is left blank.
struct TablePageRow {
  int Ha = 0;
  TableEntry Entry;
  bool ShowsWork = false;
  bool ShowsAdj = false;
  // A row blank on both halves is the page's last; otherwise the page ends
  // with the row for kLastHourAngle.
  bool Blank() const { return !ShowsWork && !ShowsAdj; }
};

TablePageRow ComputeTablePageRow(const WorkingValues& wv, int ha);

// The three header lines (" LAT 31°00',  DEC 15°30',  SAME ...", the column
// titles and their units), each ended.
void PrintTablePageHeader(Screen& out, const WorkingValues& wv, bool contraryNames);
// One row, ended; a blank row is an empty line.
void PrintTablePageRow(Screen& out, const TablePageRow& row);

// The workflow: the prompts, the header kept on rows 1 to 3, one row per
// whole hour angle from 0 with a pause after each until a blank row, Esc or
// kLastHourAngle, then the wait for Enter.
void TablePage(Console& con, Worksheet& ws);

}  // namespace sextaro
