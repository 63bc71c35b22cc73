#include "sight/SightEntry.h"

#include <cmath>
#include <string>
#include <string_view>

#include "arithmetic/Precision.h"
#include "console/Console.h"
#include "navmath/RoundToTable.h"
#include "navmath/Rounding.h"
#include "navmath/TableEntry.h"
#include "navmath/TypedEntry.h"
#include "navmath/WorkingValues.h"
#include "worksheet/Worksheet.h"

namespace sextaro {
namespace {

void Ask(Console& con, const std::string& question, double& field) {
  con.screen.PrintText(question);
  con.PromptNumber(field);
}

void Ask(Console& con, const std::string& question, std::string& field) {
  con.screen.PrintText(question);
  con.PromptText(field);
}

// "ENTER <what> (DEG) " and "ENTER <what> (MIN) ".
void AskDegreesMinutes(Console& con, const std::string& what, double& degrees, double& minutes) {
  Ask(con, "ENTER " + what + " (DEG) ", degrees);
  Ask(con, "ENTER " + what + " (MIN) ", minutes);
}

// The third entry of a group: its prompt, the lower-case letters rewritten as
// capitals, and the text that makes the angle negative.
struct SignEntry {
  const char* Prompt;
  std::string_view LowerCase;
  const char* Negative;
};

constexpr SignEntry kNorthSouth{" NAME (N/S) ", "ns", "S"};
constexpr SignEntry kWestEast{" NAME (W/E) ", "we", "W"};
constexpr SignEntry kPlusMinus{" SIGN (+/-) ", "", "-"};

// The signed angle of a group of degrees, minutes and a name or sign.
double SignedAngle(double degrees, double minutes, const std::string& name, const SignEntry& sign) {
  const double magnitude = AngleMagnitude(degrees, minutes);
  return name == sign.Negative ? -magnitude : magnitude;
}

// A group asked: the signed angle, taken once all three are asked and the
// name rewritten.
double AskSignedAngle(Console& con, const std::string& what, double& degrees, double& minutes,
                      std::string& name, const SignEntry& sign) {
  AskDegreesMinutes(con, what, degrees, minutes);
  Ask(con, "ENTER " + what + sign.Prompt, name);
  CapitaliseName(name, sign.LowerCase);
  return SignedAngle(degrees, minutes, name, sign);
}

// One turn added or taken away at most; 360 itself stays 360.
double ReduceLha(double lha) {
  if (lha > 360) lha = Store(Extended{lha} - 360);
  if (lha < 0) lha = Store(Extended{lha} + 360);
  return lha;
}

// The DR's local hour angle from the GHA and the DR longitude.
double DrLhaOf(const SightReduction& sr) {
  return ReduceLha(Store(Extended{sr.Gha} + sr.DrLon));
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
  sr.DrLat = AskSignedAngle(con, "DR LATITUDE", ws.LatDeg, ws.LatMin, ws.LatName, kNorthSouth);

  out.PrintLine();
  sr.Dec = AskSignedAngle(con, "DECLINATION", ws.DecDeg, ws.DecMin, ws.DecName, kNorthSouth);

  out.PrintLine();
  sr.Ho = AskSignedAngle(con, "Ho", ws.HoDeg, ws.HoMin, ws.HoSign, kPlusMinus);

  out.PrintLine();
  out.PrintLine(" (IF DR LONGITUDE IS 0, THEN LHA CAN BE ENTERED)");
  AskDegreesMinutes(con, "GHA", ws.GhaDeg, ws.GhaMin);
  sr.Gha = AngleMagnitude(ws.GhaDeg, ws.GhaMin);

  out.PrintLine();
  sr.DrLon = AskSignedAngle(con, "DR LONGITUDE", ws.LonDeg, ws.LonMin, ws.LonName, kWestEast);

  sr.DrLha = DrLhaOf(sr);
  return sr;
}

SightReduction SightFromEntries(const SightEntries& entries) {
  const auto signedAngle = [](const EntryAngle& angle, const SignEntry& sign) {
    return SignedAngle(angle.Deg, angle.Min, angle.Name, sign);
  };
  SightReduction sr;
  sr.DrLat = signedAngle(entries.Lat, kNorthSouth);
  sr.Dec = signedAngle(entries.Dec, kNorthSouth);
  sr.Ho = signedAngle(entries.Ho, kPlusMinus);
  sr.Gha = AngleMagnitude(entries.Gha.Deg, entries.Gha.Min);
  sr.DrLon = signedAngle(entries.Lon, kWestEast);
  sr.DrLha = DrLhaOf(sr);
  return sr;
}

void ChooseAssumedPosition(SightReduction& sr, const SightEntries& entries, Method method) {
  WorkingValues& wv = sr.Working;
  sr.ApLat = RoundWhole(sr.DrLat);

  // Method::D moves the AP so that its LHA is a whole degree; the others keep
  // the DR longitude and correct the hour-angle difference later.
  sr.WorkLha = RoundWhole(sr.DrLha);
  if (method == Method::D) {
    sr.ApLon = Store((Extended{sr.WorkLha} - sr.DrLha) + sr.DrLon);
    sr.ApLha = ReduceLha(Store(Extended{sr.Gha} + sr.ApLon));
  } else {
    sr.ApLon = sr.DrLon;
    sr.ApLha = sr.DrLha;
  }

  const MeridianAngle table = MeridianAngleOf(method == Method::D ? sr.ApLha : sr.WorkLha);
  wv.WorkHa = table.Angle;
  sr.WorkHaSign = table.Sign;
  sr.WorkHaName = table.Name;

  const MeridianAngle exact = MeridianAngleOf(sr.DrLha);
  wv.ExactHa = exact.Angle;
  sr.ExactHaSign = exact.Sign;
  sr.ExactHaName = exact.Name;

  wv.ExactDec = std::fabs(sr.Dec);
  RoundToTable(wv);
  wv.WorkDec = wv.TabDec;

  // The table is entered with a latitude that is negative for contrary name.
  sr.ContraryName = entries.Lat.Name != entries.Dec.Name;
  wv.WorkLat = std::fabs(sr.ApLat);
  if (sr.ContraryName && wv.WorkLat != 0) wv.WorkLat = -wv.WorkLat;
}

void EnterTable(SightReduction& sr, Method method) {
  sr.Table = ComputeTableEntry(sr.Working);
  TableEntry& table = sr.Table;
  if (table.AltExactDec < table.Alt) table.DeltaD = -table.DeltaD;
  if (method != Method::D && table.AltExactHa < table.Alt) table.DeltaT = -table.DeltaT;
}

}  // namespace sextaro
