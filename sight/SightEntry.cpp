#include "sight/SightEntry.h"

#include <cctype>
#include <cmath>
#include <string_view>

#include "console/Console.h"
#include "driver/Worksheet.h"
#include "navmath/Precision.h"
#include "navmath/RoundToTable.h"
#include "navmath/Rounding.h"
#include "navmath/TableEntry.h"

namespace sextaro {
namespace {

void Ask(Console& con, const char* question, double& field) {
  con.screen.PrintText(question);
  con.PromptNumber(field);
}

void Ask(Console& con, const char* question, std::string& field) {
  con.screen.PrintText(question);
  con.PromptText(field);
}

// |minutes / 60 + degrees|: the degrees entry carries no sign of its own.
double Magnitude(double degrees, double minutes) {
  return Store(std::fabs(Extended{minutes} / 60.0 + degrees));
}

// Rewrites a name that is one of the expected lower-case letters as its
// capital; any other text stays as typed.
void Capitalise(std::string& name, std::string_view expected) {
  if (name.size() == 1 && expected.find(name[0]) != std::string_view::npos) {
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  }
}

// One turn added or taken away at most; 360 itself stays 360.
double ReduceLha(double lha) {
  if (lha > 360) lha = Store(Extended{lha} - 360);
  if (lha < 0) lha = Store(Extended{lha} + 360);
  return lha;
}

struct MeridianAngle {
  double Angle;
  const char* Sign;
  const char* Name;
};

// Above 180 the body is east of the meridian; 180 itself is west.
MeridianAngle MeridianAngleOf(double lha) {
  if (lha > 180) return {Store(360 - Extended{lha}), "-", "E"};
  return {lha, "+", "W"};
}

}  // namespace

SightReduction EnterSight(Console& con, Worksheet& ws) {
  Screen& out = con.screen;
  SightReduction sr;

  out.PrintLine();
  Ask(con, "ENTER DR LATITUDE (DEG) ", ws.LatDeg);
  Ask(con, "ENTER DR LATITUDE (MIN) ", ws.LatMin);
  Ask(con, "ENTER DR LATITUDE NAME (N/S) ", ws.LatName);
  sr.DrLat = Magnitude(ws.LatDeg, ws.LatMin);
  Capitalise(ws.LatName, "ns");
  if (ws.LatName == "S") sr.DrLat = -sr.DrLat;

  out.PrintLine();
  Ask(con, "ENTER DECLINATION (DEG) ", ws.DecDeg);
  Ask(con, "ENTER DECLINATION (MIN) ", ws.DecMin);
  Ask(con, "ENTER DECLINATION NAME (N/S) ", ws.DecName);
  sr.Dec = Magnitude(ws.DecDeg, ws.DecMin);
  Capitalise(ws.DecName, "ns");
  if (ws.DecName == "S") sr.Dec = -sr.Dec;

  out.PrintLine();
  Ask(con, "ENTER Ho (DEG) ", ws.HoDeg);
  Ask(con, "ENTER Ho (MIN) ", ws.HoMin);
  Ask(con, "ENTER Ho SIGN (+/-) ", ws.HoSign);
  sr.Ho = Magnitude(ws.HoDeg, ws.HoMin);
  if (ws.HoSign == "-") sr.Ho = -sr.Ho;

  out.PrintLine();
  out.PrintLine(" (IF DR LONGITUDE IS 0, THEN LHA CAN BE ENTERED)");
  Ask(con, "ENTER GHA (DEG) ", ws.GhaDeg);
  Ask(con, "ENTER GHA (MIN) ", ws.GhaMin);
  sr.Gha = Magnitude(ws.GhaDeg, ws.GhaMin);

  out.PrintLine();
  Ask(con, "ENTER DR LONGITUDE (DEG) ", ws.LonDeg);
  Ask(con, "ENTER DR LONGITUDE (MIN) ", ws.LonMin);
  Ask(con, "ENTER DR LONGITUDE NAME (W/E) ", ws.LonName);
  sr.DrLon = Magnitude(ws.LonDeg, ws.LonMin);
  Capitalise(ws.LonName, "we");
  if (ws.LonName == "W") sr.DrLon = -sr.DrLon;

  sr.DrLha = ReduceLha(Store(Extended{sr.Gha} + sr.DrLon));
  return sr;
}

void ChooseAssumedPosition(SightReduction& sr, Worksheet& ws, Method method) {
  sr.ApLat = RoundWhole(sr.DrLat);

  // MethodD moves the AP so that its LHA is a whole degree; the others keep
  // the DR longitude and correct the hour-angle difference later.
  sr.WorkLha = RoundWhole(sr.DrLha);
  if (method == MethodD) {
    sr.ApLon = Store((Extended{sr.WorkLha} - sr.DrLha) + sr.DrLon);
    sr.ApLha = ReduceLha(Store(Extended{sr.Gha} + sr.ApLon));
  } else {
    sr.ApLon = sr.DrLon;
    sr.ApLha = sr.DrLha;
  }

  const MeridianAngle table = MeridianAngleOf(method == MethodD ? sr.ApLha : sr.WorkLha);
  ws.WorkHa = table.Angle;
  sr.WorkHaSign = table.Sign;
  sr.WorkHaName = table.Name;

  const MeridianAngle exact = MeridianAngleOf(sr.DrLha);
  ws.ExactHa = exact.Angle;
  sr.ExactHaSign = exact.Sign;
  sr.ExactHaName = exact.Name;

  ws.ExactDec = std::fabs(sr.Dec);
  RoundToTable(ws);
  ws.WorkDec = ws.TabDec;

  // The table is entered with a latitude that is negative for contrary name.
  sr.ContraryName = ws.LatName != ws.DecName;
  ws.WorkLat = std::fabs(sr.ApLat);
  if (sr.ContraryName && ws.WorkLat != 0) ws.WorkLat = -ws.WorkLat;
}

void EnterTable(Worksheet& ws, Method method) {
  ComputeTableEntry(ws);
  TableEntry& table = ws.Table;
  if (table.AltExactDec < table.Alt) table.DeltaD = -table.DeltaD;
  if (method != MethodD && table.AltExactHa < table.Alt) table.DeltaT = -table.DeltaT;
}

}  // namespace sextaro
