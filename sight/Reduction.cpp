// The three reductions share one sequence; the method decides the assumed
// position, the corrections applied after the d correction and the plotting
// position of the line of position.
#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "console/AngleDisplay.h"
#include "console/Console.h"
#include "console/Precision.h"
#include "navmath/Rounding.h"
#include "navmath/Triangle.h"
#include "sight/LineOfPosition.h"
#include "sight/SightEntry.h"
#include "sight/SightReduction.h"
#include "worksheet/Worksheet.h"

namespace sextaro {
namespace {

bool CorrectsHourAngle(Method method) {
  return method != MethodD;
}
bool CorrectsLatitude(Method method) {
  return method == MethodDTL;
}

// Where the line of position is plotted from, as the intercept line names it.
struct PlottingPosition {
  double Lat;
  double Lon;
  double Lha;
  const char* Text;
};

PlottingPosition PlottingPositionOf(const SightReduction& sr, Method method) {
  if (method == MethodD) return {sr.ApLat, sr.ApLon, sr.ApLha, "AP Lat and AP Lon"};
  if (method == MethodDT) return {sr.ApLat, sr.DrLon, sr.DrLha, "AP Lat and DR Lon"};
  return {sr.DrLat, sr.DrLon, sr.DrLha, "DR Lat and DR Lon"};
}

void ComputeCorrections(SightReduction& sr, Worksheet& ws, Method method) {
  TableEntry& table = ws.Table;
  sr.DCorr = RoundTenthMinute(Store(Extended{table.DeltaD} / 100 * ws.Working.DecIncrement));
  table.Alt = RoundTenthMinute(table.Alt);

  if (CorrectsHourAngle(method)) {
    sr.TDif = RoundTenthMinute(Store(std::fabs(Extended{ws.Working.ExactHa} - ws.Working.WorkHa)));
    sr.TCorr = Store(Extended{table.DeltaT} / 100 * sr.TDif);
  }

  if (CorrectsLatitude(method)) {
    // The altitude change per minute of latitude is cos Z. A DR farther from
    // the equator than the AP loses altitude when the body lies toward the
    // equator (Z above 90) and gains it when the body lies toward the pole.
    sr.DeltaL = Store(std::fabs(std::floor(100 * std::cos(Extended{table.Az} / DegPerRad) + 0.5)));
    const bool drFarther = std::fabs(sr.DrLat) > std::fabs(sr.ApLat);
    const bool positive = table.Az > 90 ? !drFarther : drFarther;
    if (!positive) sr.DeltaL = -sr.DeltaL;
    sr.LDif =
        RoundTenthMinute(Store(std::fabs(Extended{std::fabs(sr.DrLat)} - std::fabs(sr.ApLat))));
    sr.LCorr = Store(Extended{sr.DeltaL} / 100 * sr.LDif);
  }

  // TCorr and LCorr are zero where the method does not apply them.
  sr.Hc = Store(Extended{table.Alt} + sr.DCorr + sr.TCorr + sr.LCorr);

  // Z interpolated from the tabulated toward the adjoining declination.
  const bool adjoiningHigher = ws.Working.AdjDec > ws.Working.TabDec;
  const double zHigher = adjoiningHigher ? table.AdjAz : table.Az;
  const double zLower = adjoiningHigher ? table.Az : table.AdjAz;
  sr.AzDiff =
      RoundTenthDegree(Store(Extended{RoundTenthDegree(zHigher)} - RoundTenthDegree(zLower)));
  const double fraction =
      Store(Quotient(RoundTenthMinute(Store(Extended{ws.Working.ExactDec} - ws.Working.TabDec)),
                     std::fabs(Extended{ws.Working.TabDec} - ws.Working.AdjDec)));
  sr.AzCorr = ws.ZCorrection == "OFF" ? 0 : RoundTenthDegree(Store(Extended{sr.AzDiff} * fraction));
  sr.Z = Store(Extended{RoundTenthDegree(table.Az)} + sr.AzCorr);

  // On the equator Z is measured from the declination's pole.
  sr.Zn = ZnFromZ(sr.Z, ws.Working.WorkLat != 0 ? ws.LatName : ws.DecName, sr.ApLha);

  sr.TowardAway = sr.Ho > sr.Hc ? "Toward, Ho>Hc," : "Away, Ho<Hc,";
  sr.HcMinusHo = Store(Extended{sr.Hc} - sr.Ho);
}

// "~d =-0.50, ": one table difference, given in hundredths of a minute.
void PrintDifference(Screen& out, const char* letter, double hundredths) {
  out.PrintText(DeltaText + letter + " =");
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

void PrintResults(Screen& out, const SightReduction& sr, const Worksheet& ws, Method method) {
  const TableEntry& table = ws.Table;

  out.PrintLine();
  out.PrintText(" AP Lat =  ");
  PrintDegMinTenths(out, sr.ApLat);
  out.PrintText(ws.LatName);
  out.TabTo(25);
  out.PrintText(" DR Lat = ");
  PrintDegMinTenthsSigned(out, sr.DrLat);
  out.PrintLine(ws.LatName);

  out.PrintText(" AP Dec = ");
  PrintDegMinTenthsSigned(out, ws.Working.TabDec);
  out.PrintText(ws.DecName);
  out.TabTo(25);
  out.PrintText(" Dec    = ");
  PrintDegMinTenthsSigned(out, sr.Dec);
  out.PrintLine(ws.DecName);

  out.PrintText(" GHA    =");
  PrintDeg3MinTenthsSigned(out, sr.Gha);
  out.TabTo(25);
  out.PrintText(" Ho     = ");
  out.PrintText(ws.HoSign);
  PrintDegMinTenths(out, sr.Ho);
  out.EndLine();

  out.PrintText(" AP Lon =");
  PrintDeg3MinTenthsSigned(out, sr.ApLon);
  out.PrintText(ws.LonName);
  out.TabTo(25);
  out.PrintText(" DR Lon =");
  PrintDeg3MinTenthsSigned(out, sr.DrLon);
  out.PrintLine(ws.LonName);

  out.PrintText(" AP H.A.=");
  out.PrintText(sr.WorkHaSign);
  PrintDeg3MinTenths(out, ws.Working.WorkHa);
  out.PrintText(sr.WorkHaName);
  out.TabTo(25);
  out.PrintText(" DR H.A.=");
  out.PrintText(sr.ExactHaSign);
  PrintDeg3MinTenths(out, ws.Working.ExactHa);
  out.PrintLine(sr.ExactHaName);
  out.PrintLine();

  out.PrintText(" Table Entry: Lat ");
  out.PrintField("##", std::fabs(sr.ApLat));
  out.PrintText(DegreeText + ", Dec ");
  PrintDegMin(out, ws.Working.TabDec);
  out.PrintText(", H.A. ");
  out.PrintField("###", ws.Working.WorkHa);
  out.PrintText(DegreeText);
  out.PrintLine(sr.ContraryName ? ", CONTRARY NAME" : ", SAME NAME");

  out.PrintText(" Table: ");
  PrintDifference(out, "d", table.DeltaD);
  if (CorrectsHourAngle(method)) PrintDifference(out, "t", table.DeltaT);
  if (CorrectsLatitude(method)) PrintDifference(out, "L", sr.DeltaL);
  out.PrintText(DeltaText + "Az =");
  out.PrintField("###.#", sr.AzDiff);
  out.PrintText(DegreeText + ", Adjoining Dec ");
  PrintDegMin(out, ws.Working.AdjDec);
  out.EndLine();
  out.PrintLine();

  out.PrintText(" Table: Alt.=");
  PrintDegMinTenthsSigned(out, table.Alt);
  out.TabTo(44);
  out.PrintText(" Az.= ");
  out.PrintField("###.#", table.Az);
  out.PrintLine(DegreeText);

  PrintCorrection(out, "d", sr.DCorr, ws.Working.DecIncrement);
  out.TabTo(40);
  out.PrintText("Az corr = ");
  out.PrintField("###.#", sr.AzCorr);
  out.PrintLine(DegreeText);

  // The further corrections, the rule and Hc on the left; the rule, Z and Zn
  // from column 44 beside the first three of them.
  std::vector<std::function<void()>> left;
  if (CorrectsHourAngle(method))
    left.push_back([&] { PrintCorrection(out, "t", sr.TCorr, sr.TDif); });
  if (CorrectsLatitude(method))
    left.push_back([&] { PrintCorrection(out, "L", sr.LCorr, sr.LDif); });
  left.push_back([&] { out.PrintText("             ---------"); });
  left.push_back([&] {
    out.PrintText(" Hc         =");
    PrintDegMinTenthsSigned(out, sr.Hc);
  });
  const std::function<void()> right[] = {
      [&] { out.PrintText("     -------"); },
      [&] {
        out.PrintText(" Z  = ");
        out.PrintField("###.#", sr.Z);
        out.PrintText(DegreeText + " " + ws.LatName + " " + sr.WorkHaName);
      },
      [&] {
        out.PrintText(" Zn = ");
        out.PrintField("###.#", sr.Zn);
        out.PrintText(DegreeText);
      },
  };
  const std::size_t rows = std::max(left.size(), std::size(right));
  for (std::size_t row = 0; row < rows; ++row) {
    if (row < left.size()) left[row]();
    if (row < std::size(right)) {
      out.TabTo(44);
      right[row]();
    }
    out.EndLine();
  }
  out.PrintLine();

  out.PrintText(" Intercept =");
  out.PrintField("####.#", Store(60 * Extended{sr.HcMinusHo}));
  out.PrintText(" NM " + sr.TowardAway + " Plot LOP from ");
  out.PrintLine(PlottingPositionOf(sr, method).Text);
}

// The EP on the line of position, its miss against the body, and the check.
void PrintLineOfPosition(Screen& out, const SightReduction& sr, const Worksheet& ws,
                         Method method) {
  const PlottingPosition plot = PlottingPositionOf(sr, method);
  const EstimatedPosition ep = LopEstimatedPosition(out, plot.Lat, plot.Lon, sr.Zn, sr.HcMinusHo);
  LopBodyError(out, ep.EpLat, ep.EpLon, sr.Dec, sr.Gha, sr.Ho);
  out.PrintLine();
  VerifySolution(out, plot.Lat, sr.Dec, plot.Lha, ws.LatName, ws.DecName);
}

void ReduceSight(Console& con, Worksheet& ws, Method method) {
  SightReduction sr = EnterSight(con, ws);
  ChooseAssumedPosition(sr, ws, method);
  EnterTable(ws, method);

  Screen& out = con.screen;
  out.ClearWindow();
  ComputeCorrections(sr, ws, method);
  PrintResults(out, sr, ws, method);
  PrintLineOfPosition(out, sr, ws, method);
  out.PrintLine();
  con.WaitForYes();

  out.SetWholeScreen();
  out.ClearWindow();
}

}  // namespace

void ReduceSightD(Console& con, Worksheet& ws) {
  ReduceSight(con, ws, MethodD);
}
void ReduceSightDT(Console& con, Worksheet& ws) {
  ReduceSight(con, ws, MethodDT);
}
void ReduceSightDTL(Console& con, Worksheet& ws) {
  ReduceSight(con, ws, MethodDTL);
}

}  // namespace sextaro
