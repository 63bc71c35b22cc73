#include "sight/SightEntry.h"

#include <string>
#include <string_view>

#include "console/Console.h"
#include "navmath/TypedEntry.h"
#include "reduction/AssumedPosition.h"
#include "worksheet/Worksheet.h"

namespace sextaro {
namespace {

void Ask(Console& con, const std::string& question, double& field) {
  con.ScreenModel.PrintText(question);
  con.PromptNumber(field);
}

void Ask(Console& con, const std::string& question, std::string& field) {
  con.ScreenModel.PrintText(question);
  con.PromptText(field);
}

// "ENTER <what> (DEG) " and "ENTER <what> (MIN) ".
void AskDegreesMinutes(Console& con, const std::string& what, double& degrees, double& minutes) {
  Ask(con, "ENTER " + what + " (DEG) ", degrees);
  Ask(con, "ENTER " + what + " (MIN) ", minutes);
}

// The third entry of a group: its prompt, the lower-case letters rewritten as
// capitals, and the rule that signs the angle.
struct SignEntry {
  const char* Prompt;
  std::string_view LowerCase;
  double (*AngleOf)(const EntryAngle&);
};

constexpr SignEntry kNorthSouth{" NAME (N/S) ", "ns", NorthSouthAngle};
constexpr SignEntry kWestEast{" NAME (W/E) ", "we", WestEastAngle};
constexpr SignEntry kPlusMinus{" SIGN (+/-) ", "", PlusMinusAngle};

// A group asked: the signed angle, taken once all three are asked and the
// name rewritten.
double AskSignedAngle(Console& con, const std::string& what, double& degrees, double& minutes,
                      std::string& name, const SignEntry& sign) {
  AskDegreesMinutes(con, what, degrees, minutes);
  Ask(con, "ENTER " + what + sign.Prompt, name);
  CapitaliseName(name, sign.LowerCase);
  return sign.AngleOf({degrees, minutes, name});
}

}  // namespace

SightReduction EnterSight(Console& con, Worksheet& ws) {
  Screen& out = con.ScreenModel;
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
  sr.Gha = UnnamedAngle({ws.GhaDeg, ws.GhaMin, ""});

  out.PrintLine();
  sr.DrLon = AskSignedAngle(con, "DR LONGITUDE", ws.LonDeg, ws.LonMin, ws.LonName, kWestEast);

  sr.DrLha = DrLhaOf(sr.Gha, sr.DrLon);
  return sr;
}

}  // namespace sextaro
