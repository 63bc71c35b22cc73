#include "tablepage/TablePage.h"

#include <cmath>
#include <string>

#include "console/AngleDisplay.h"
#include "console/Console.h"
#include "console/Screen.h"
#include "navmath/RoundToTable.h"
#include "navmath/Rounding.h"
#include "navmath/TableEntry.h"
#include "navmath/TypedEntry.h"
#include "worksheet/Worksheet.h"

namespace sextaro {

namespace {

// A half of a row whose altitude is below this is left blank.
constexpr double kAltitudeLimit = 5;

// "ENTER <what> (DEG) ", "(MIN) " and "SIGN (N/S) " and the empty line: the
// angle's magnitude, taken before the name is asked, and the name with "n" and
// "s" as capitals.
double EnterAngle(Console& con, const std::string& what, double& degrees, double& minutes,
                  std::string& name) {
  Screen& out = con.screen;
  out.PrintText("ENTER " + what + " (DEG) ");
  con.PromptNumber(degrees);
  out.PrintText("ENTER " + what + " (MIN) ");
  con.PromptNumber(minutes);
  const double magnitude = AngleMagnitude(degrees, minutes);
  out.PrintText("ENTER " + what + " SIGN (N/S) ");
  con.PromptText(name);
  out.PrintLine();
  CapitaliseName(name, "ns");
  return magnitude;
}

}  // namespace

void SetUpTablePage(WorkingValues& wv, double lat, double dec, bool roundToTable,
                    bool contraryNames) {
  wv.WorkLat = lat;
  wv.WorkDec = dec;
  if (roundToTable) {
    wv.WorkLat = RoundWhole(wv.WorkLat);
    wv.ExactDec = wv.WorkDec;
    RoundToTable(wv);
    wv.WorkDec = wv.TabDec;
  }
  if (contraryNames) wv.WorkLat = -wv.WorkLat;
}

TablePageRow ComputeTablePageRow(const WorkingValues& wv, int ha) {
  WorkingValues atHa = wv;
  atHa.WorkHa = ha;
  TablePageRow row;
  row.Ha = ha;
  row.Entry = ComputeTableEntry(atHa);
  row.ShowsWork = row.Entry.Alt >= kAltitudeLimit;
  row.ShowsAdj = row.Entry.AdjAlt >= kAltitudeLimit;
  return row;
}

void PrintTablePageHeader(Screen& out, const WorkingValues& wv, bool contraryNames) {
  out.PrintText(" LAT");
  PrintDegMinSigned(out, std::fabs(wv.WorkLat));
  out.PrintText(",  DEC");
  PrintDegMinSigned(out, wv.WorkDec);
  out.PrintText(contraryNames ? ",  CONTRARY" : ",  SAME");
  out.TabTo(37);
  out.PrintText("|");
  out.TabTo(48);
  out.PrintText("DEC");
  PrintDegMinSigned(out, wv.AdjDec);
  out.EndLine();

  out.PrintLine(" H.A.   Alt.                Az.     |    Alt.                Az.    H.A.");

  out.TabTo(3);
  out.PrintText(DegreeText);
  out.TabTo(9);
  out.PrintText(DegreeText + "  '");
  out.TabTo(18);
  out.PrintText(DeltaText + "d");
  out.TabTo(23);
  out.PrintText(DeltaText + "t");
  out.TabTo(30);
  out.PrintText(DegreeText);
  out.TabTo(37);
  out.PrintText("|");
  out.TabTo(42);
  out.PrintText(DegreeText + "  '");
  out.TabTo(51);
  out.PrintText(DeltaText + "d");
  out.TabTo(56);
  out.PrintText(DeltaText + "t");
  out.TabTo(63);
  out.PrintText(DegreeText);
  out.TabTo(70);
  out.PrintText(DegreeText);
  out.EndLine();
}

void PrintTablePageRow(Screen& out, const TablePageRow& row) {
  const TableEntry& e = row.Entry;
  const double ha = row.Ha;
  if (row.ShowsWork) {
    out.PrintField(" ###", ha);
    out.TabTo(7);
    PrintTableAngle(out, e.Alt);
    out.TabTo(17);
    PrintHundredths(out, e.DeltaD);
    out.TabTo(22);
    PrintHundredths(out, e.DeltaT);
    out.TabTo(28);
    out.PrintField("###.#", e.Az);
    out.TabTo(37);
    out.PrintText("|  ");
  }
  if (row.ShowsAdj) {
    out.TabTo(40);
    PrintTableAngle(out, e.AdjAlt);
    out.TabTo(50);
    PrintHundredths(out, e.AdjDeltaD);
    out.TabTo(55);
    PrintHundredths(out, e.AdjDeltaT);
    out.TabTo(58);
    out.PrintField("   ###.#", e.AdjAz);
    out.PrintField("   ###", ha);
  }
  out.EndLine();
}

// TablePage
//   Given:    ws  the latitude and declination entries, AdjDec from the last
//                 RoundToTable of any workflow
//   Returned: ws  the entries as typed (n and s as capitals), RoundAnswer,
//                 WorkLat (negative for contrary names), WorkDec, WorkHa and
//                 the Table of the last row; ExactDec, TabDec, AdjDec and
//                 DecIncrement when rounding was asked for
//   Notes:    One row per whole hour angle from 0 until both altitudes are
//             below 5 degrees, Esc is typed, or 180 is done. Leaves the whole
//             screen as the window, cleared.
void TablePage(Console& con, Worksheet& ws) {
  Screen& out = con.screen;

  out.PrintLine();
  const double lat = EnterAngle(con, "LATITUDE", ws.LatDeg, ws.LatMin, ws.LatName);
  const double dec = EnterAngle(con, "DECLINATION", ws.DecDeg, ws.DecMin, ws.DecName);

  // The question always offers rounding, whatever was answered last time.
  ws.RoundAnswer = "Y";
  out.PrintLine();
  out.PrintLine("  (TO MATCH HO-214 TABLES, USE WHOLE DEGREE LATITUDE)");
  out.PrintLine("  (USE WHOLE AND HALF DEGREE DECLINATION)");
  out.PrintLine();
  out.PrintText("ROUND LAT AND DEC TO TABLE VALUES (Y/N)");
  con.PromptText(ws.RoundAnswer);
  CapitaliseName(ws.RoundAnswer, "ny");

  // Declined rounding keeps the exact values and whatever AdjDec the last
  // RoundToTable left for the right half.
  const bool contrary = ws.LatName != ws.DecName;
  SetUpTablePage(ws.Working, lat, dec, ws.RoundAnswer == "Y", contrary);

  // The header keeps rows 1 to 3 while the listing scrolls below it.
  out.ClearWindow();
  out.SetWindow(1, 4);
  PrintTablePageHeader(out, ws.Working, contrary);
  out.SetWindow(4, kScreenRows);

  for (int ha = 0; ha <= kLastHourAngle; ++ha) {
    const TablePageRow row = ComputeTablePageRow(ws.Working, ha);
    ws.Working.WorkHa = ha;
    ws.Table = row.Entry;
    PrintTablePageRow(out, row);
    if (row.Blank()) break;
    con.RowPause();
    // One key per row: Esc ends the listing, any other key is dropped.
    if (con.ReadKeyNoWait() == keys::Char(keys::kEsc)) break;
  }

  con.WaitForEnter();
  out.SetWholeScreen();
  out.ClearWindow();
}

}  // namespace sextaro
