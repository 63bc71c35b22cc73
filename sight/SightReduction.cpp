// The result screen of the three reductions, and the workflows that print each
// part of it as soon as it is computed.
#include "sight/SightReduction.h"

#include <cmath>
#include <string>

#include "arithmetic/Precision.h"
#include "console/AngleDisplay.h"
#include "console/Console.h"
#include "reduction/LineOfPosition.h"
#include "sight/LineOfPositionLines.h"
#include "sight/SightEntry.h"
#include "worksheet/Worksheet.h"

namespace sextaro {
namespace {

// "~d =-0.50, ": one table difference, given in hundredths of a minute.
void PrintDifference(Screen& out, const char* letter, double hundredths) {
  out.PrintText(kDeltaText + letter + " =");
  out.PrintField("##.##", Store(Extended{hundredths} / 100));
  out.PrintText(", ");
}

// " d corr     = -0°04.0'" with the difference it comes from at column 24.
void PrintCorrection(Screen& out, const char* letter, double correction, double difference) {
  out.PrintText(std::string(" ") + letter + " corr     = ");
  PrintDeg1MinTenthsPlusMinus(out, correction);
  out.TabTo(24);
  out.PrintText(std::string(" ") + letter + " dif ");
  PrintDeg1MinTenths(out, difference);
}

// The left column under the corrections: the rule and Hc.
void PrintHcRule(Screen& out) {
  out.PrintText("             ---------");
}
void PrintHc(Screen& out, const SightReduction& sr) {
  out.PrintText(" Hc         =");
  PrintDegMinTenthsSigned(out, sr.Hc);
}

// The right column from column 44, beside the rows from the first correction
// after d: the rule, Z and Zn.
void PrintZRule(Screen& out) {
  out.TabTo(44);
  out.PrintText("     -------");
}
void PrintZ(Screen& out, const SightReduction& sr, const SightEntries& entries) {
  out.TabTo(44);
  out.PrintText(" Z  = ");
  out.PrintField("###.#", sr.Z);
  out.PrintText(kDegreeText + " " + entries.Lat.Name + " " + sr.WorkHaName);
}
void PrintZn(Screen& out, const SightReduction& sr) {
  out.TabTo(44);
  out.PrintText(" Zn = ");
  out.PrintField("###.#", sr.Zn);
  out.PrintText(kDegreeText);
}

// The AP beside the DR: latitude and declination, then the GHA beside Ho.
void PrintLatitudesAndGha(Screen& out, const SightReduction& sr, const SightEntries& entries) {
  out.PrintText(" AP Lat =  ");
  PrintDegMinTenths(out, sr.ApLat);
  out.PrintText(entries.Lat.Name);
  out.TabTo(25);
  out.PrintText(" DR Lat = ");
  PrintDegMinTenthsSigned(out, sr.DrLat);
  out.PrintLine(entries.Lat.Name);

  out.PrintText(" AP Dec = ");
  PrintDegMinTenthsSigned(out, sr.Working.TabDec);
  out.PrintText(entries.Dec.Name);
  out.TabTo(25);
  out.PrintText(" Dec    = ");
  PrintDegMinTenthsSigned(out, sr.Dec);
  out.PrintLine(entries.Dec.Name);

  out.PrintText(" GHA    =");
  PrintDeg3MinTenthsSigned(out, sr.Gha);
  out.TabTo(25);
  out.PrintText(" Ho     = ");
  out.PrintText(entries.Ho.Name);
  PrintDegMinTenths(out, sr.Ho);
  out.EndLine();
}

// The AP beside the DR: longitude, then the meridian angle.
void PrintLongitudesAndHourAngles(Screen& out, const SightReduction& sr,
                                  const SightEntries& entries) {
  out.PrintText(" AP Lon =");
  PrintDeg3MinTenthsSigned(out, sr.ApLon);
  out.PrintText(entries.Lon.Name);
  out.TabTo(25);
  out.PrintText(" DR Lon =");
  PrintDeg3MinTenthsSigned(out, sr.DrLon);
  out.PrintLine(entries.Lon.Name);

  out.PrintText(" AP H.A.=");
  out.PrintText(sr.WorkHaSign);
  PrintDeg3MinTenths(out, sr.Working.WorkHa);
  out.PrintText(sr.WorkHaName);
  out.TabTo(25);
  out.PrintText(" DR H.A.=");
  out.PrintText(sr.ExactHaSign);
  PrintDeg3MinTenths(out, sr.Working.ExactHa);
  out.PrintLine(sr.ExactHaName);
}

// Where the table is entered, and the differences read from it.
void PrintTableEntry(Screen& out, const SightReduction& sr, Method method) {
  const WorkingValues& wv = sr.Working;
  out.PrintText(" Table Entry: Lat ");
  out.PrintField("##", std::fabs(sr.ApLat));
  out.PrintText(kDegreeText + ", Dec ");
  PrintDegMin(out, wv.TabDec);
  out.PrintText(", H.A. ");
  out.PrintField("###", wv.WorkHa);
  out.PrintText(kDegreeText);
  out.PrintLine(sr.ContraryName ? ", CONTRARY NAME" : ", SAME NAME");

  out.PrintText(" Table: ");
  PrintDifference(out, "d", sr.Table.DeltaD);
  if (CorrectsHourAngle(method)) PrintDifference(out, "t", sr.Table.DeltaT);
  if (CorrectsLatitude(method)) PrintDifference(out, "L", sr.DeltaL);
  out.PrintText(kDeltaText + "Az =");
  out.PrintField("###.#", sr.AzDiff);
  out.PrintText(kDegreeText + ", Adjoining Dec ");
  PrintDegMin(out, wv.AdjDec);
  out.EndLine();
}

// The tabulated altitude and Z, and the d correction beside the Z correction.
void PrintTabulatedValues(Screen& out, const SightReduction& sr) {
  out.PrintText(" Table: Alt.=");
  PrintDegMinTenthsSigned(out, sr.Table.Alt);
  out.TabTo(44);
  out.PrintText(" Az.= ");
  out.PrintField("###.#", sr.Table.Az);
  out.PrintLine(kDegreeText);

  PrintCorrection(out, "d", sr.DCorr, sr.Working.DecIncrement);
  out.TabTo(40);
  out.PrintText("Az corr = ");
  out.PrintField("###.#", sr.AzCorr);
  out.PrintLine(kDegreeText);
}

// The corrections after d down to Hc on the left, and beside them the rule,
// Z and Zn on the right: a method with more corrections starts the right
// column higher, beside them.
void PrintCorrectionsToHc(Screen& out, const SightReduction& sr, const SightEntries& entries,
                          Method method) {
  switch (method) {
    case Method::D:
      PrintHcRule(out);
      PrintZRule(out);
      out.EndLine();
      PrintHc(out, sr);
      PrintZ(out, sr, entries);
      out.EndLine();
      PrintZn(out, sr);
      out.EndLine();
      break;
    case Method::DT:
      PrintCorrection(out, "t", sr.TCorr, sr.TDif);
      PrintZRule(out);
      out.EndLine();
      PrintHcRule(out);
      PrintZ(out, sr, entries);
      out.EndLine();
      PrintHc(out, sr);
      PrintZn(out, sr);
      out.EndLine();
      break;
    case Method::DTL:
      PrintCorrection(out, "t", sr.TCorr, sr.TDif);
      PrintZRule(out);
      out.EndLine();
      PrintCorrection(out, "L", sr.LCorr, sr.LDif);
      PrintZ(out, sr, entries);
      out.EndLine();
      PrintHcRule(out);
      PrintZn(out, sr);
      out.EndLine();
      PrintHc(out, sr);
      out.EndLine();
      break;
  }
}

// The miles are formed after the label: an intercept beyond the double range
// stops the program there.
void PrintIntercept(Screen& out, const SightReduction& sr, Method method) {
  out.PrintText(" Intercept =");
  out.PrintField("####.#", NauticalMiles(sr.HcMinusHo));
  out.PrintText(" NM " + sr.TowardAway + " Plot LOP from ");
  out.PrintLine(PlottingPositionOf(sr, method).Text);
}

// The result lines from the AP to the intercept.
void PrintReduction(Screen& out, const SightReduction& sr, const SightEntries& entries,
                    Method method) {
  out.PrintLine();
  PrintLatitudesAndGha(out, sr, entries);
  PrintLongitudesAndHourAngles(out, sr, entries);
  out.PrintLine();
  PrintTableEntry(out, sr, method);
  out.PrintLine();
  PrintTabulatedValues(out, sr);
  PrintCorrectionsToHc(out, sr, entries, method);
  out.PrintLine();
  PrintIntercept(out, sr, method);
}

void PrintLineOfPosition(Screen& out, const SightReduction& sr) {
  PrintEstimatedPosition(out, sr.Ep);
  PrintBodyError(out, sr.BodyError);
  out.PrintLine();
  PrintVerify(out, sr.Verify);
}

// The worksheet keeps the table entry between workflows, and the tabulated Az
// becomes star identification's next default AzEntry.
void KeepTableEntry(Worksheet& ws, const SightReduction& sr) {
  ws.Working = sr.Working;
  ws.Table = sr.Table;
  ws.AzEntry = sr.Table.Az;
}

// The workflow: the steps of Reduce with each part printed as soon as it is
// computed, so that a stop on absurd entries shows where it always has: over
// the entries, on the cleared window, or after the intercept line. The
// worksheet takes the table entry as each step leaves it.
void RunReduction(Console& con, Worksheet& ws, Method method) {
  SightReduction sr = EnterSight(con, ws);
  const SightEntries entries = SightEntriesOf(ws);
  EnterReduction(sr, entries, method);
  KeepTableEntry(ws, sr);

  Screen& out = con.ScreenModel;
  out.ClearWindow();
  ComputeCorrections(sr, entries, method, CorrectsZ(ws));
  KeepTableEntry(ws, sr);
  PrintReduction(out, sr, entries, method);
  SolveLineOfPosition(sr, entries, method);
  PrintLineOfPosition(out, sr);
  out.PrintLine();
  con.WaitForYes();

  out.SetWholeScreen();
  out.ClearWindow();
}

}  // namespace

void PrintSightResults(Screen& out, const SightReduction& sr, const SightEntries& entries,
                       Method method) {
  PrintReduction(out, sr, entries, method);
  PrintLineOfPosition(out, sr);
}

void ReduceSightD(Console& con, Worksheet& ws) {
  RunReduction(con, ws, Method::D);
}
void ReduceSightDT(Console& con, Worksheet& ws) {
  RunReduction(con, ws, Method::DT);
}
void ReduceSightDTL(Console& con, Worksheet& ws) {
  RunReduction(con, ws, Method::DTL);
}

}  // namespace sextaro
