#include "tablepage/TablePage.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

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
  Screen& out = con.ScreenModel;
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

namespace {

TablePageHalf HalfOf(double alt, double az, double deltaD, double deltaT) {
  TablePageHalf half;
  half.Shown = alt >= kAltitudeLimit;
  if (!half.Shown) return half;
  half.Alt = ShowDegMinTenths(alt);
  const std::optional<double> shownAz = FieldValue(table_row::kAz, az);
  // Z lies from 0 to 180, which its field shows in full.
  if (!shownAz) throw std::logic_error("a table azimuth angle beyond its field");
  half.Az = *shownAz;
  half.DeltaD = static_cast<int>(deltaD);
  half.DeltaT = static_cast<int>(deltaT);
  return half;
}

}  // namespace

double TablePageHalf::AltDegrees() const {
  return (Alt.Degrees * 600 + std::round(Alt.Minutes * 10)) / 600;
}

TablePageRow TablePageRowOf(int ha, const TableEntry& e) {
  return {ha, HalfOf(e.Alt, e.Az, e.DeltaD, e.DeltaT),
          HalfOf(e.AdjAlt, e.AdjAz, e.AdjDeltaD, e.AdjDeltaT)};
}

TablePageRow ComputeTablePageRow(const WorkingValues& wv, int ha) {
  WorkingValues atHa = wv;
  atHa.WorkHa = ha;
  return TablePageRowOf(ha, ComputeTableEntry(atHa));
}

void TablePageRows::StartPage(const WorkingValues& wv) {
  const auto holds = [&](std::size_t i, double dec) {
    return columns_[i] && columns_[i]->Values.Holds(wv.WorkLat, dec);
  };
  std::size_t adj = 1 - work_;
  // The previous page's working column as this one's adjoining, or its
  // adjoining column as this one's working.
  if (holds(work_, wv.AdjDec) || holds(adj, wv.WorkDec)) std::swap(work_, adj);
  if (!holds(work_, wv.WorkDec)) columns_[work_].emplace(wv.WorkLat, wv.WorkDec);
  if (!holds(adj, wv.AdjDec)) columns_[adj].emplace(wv.WorkLat, wv.AdjDec);
}

const TablePageHalf& TablePageRows::HalfAt(Column& column, int ha) {
  for (; column.Made <= ha; ++column.Made) {
    const TableColumn::Row row = column.Values.At(column.Made);
    column.Halves[static_cast<std::size_t>(column.Made)] =
        HalfOf(row.Alt, row.Az, row.DeltaD, row.DeltaT);
  }
  return column.Halves.at(static_cast<std::size_t>(ha));
}

TablePageRow TablePageRows::Row(int ha) {
  return {ha, HalfAt(*columns_[work_], ha), HalfAt(*columns_[1 - work_], ha)};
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
  out.PrintText(kDegreeText);
  out.TabTo(9);
  out.PrintText(kDegreeText + "  '");
  out.TabTo(18);
  out.PrintText(kDeltaText + "d");
  out.TabTo(23);
  out.PrintText(kDeltaText + "t");
  out.TabTo(30);
  out.PrintText(kDegreeText);
  out.TabTo(37);
  out.PrintText("|");
  out.TabTo(42);
  out.PrintText(kDegreeText + "  '");
  out.TabTo(51);
  out.PrintText(kDeltaText + "d");
  out.TabTo(56);
  out.PrintText(kDeltaText + "t");
  out.TabTo(63);
  out.PrintText(kDegreeText);
  out.TabTo(70);
  out.PrintText(kDegreeText);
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
  Screen& out = con.ScreenModel;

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
    ws.Working.WorkHa = ha;
    ws.Table = ComputeTableEntry(ws.Working);
    const TablePageRow row = TablePageRowOf(ha, ws.Table);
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
