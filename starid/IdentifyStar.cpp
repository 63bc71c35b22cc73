#include "starid/IdentifyStar.h"

#include <cmath>
#include <string>

#include "console/AngleDisplay.h"
#include "console/Console.h"
#include "console/Precision.h"
#include "navmath/Triangle.h"
#include "navmath/TypedEntry.h"
#include "worksheet/Worksheet.h"

namespace sextaro {

namespace {

// The azimuth angle for a true azimuth, measured from the pole named like the
// latitude; a latitude name other than "N" and "S" leaves it as it was.
double AzimuthFromZn(double zn, const std::string& latName, double az) {
  if (latName == "N") {
    if (zn < 180) return zn;
    if (zn == 180) return 180;
    return Store(360 - Extended{zn});
  }
  if (latName == "S") {
    if (zn < 180) return Store(180 - Extended{zn});
    if (zn == 180) return 0;
    return Store(Extended{zn} - 180);
  }
  return az;
}

}  // namespace

void IdentifyStar(Console& con, Worksheet& ws) {
  Screen& out = con.screen;

  out.PrintLine();
  out.PrintText("ENTER LATITUDE (DEG) ");
  con.PromptNumber(ws.LatDeg);
  out.PrintText("ENTER LATITUDE (MIN) ");
  con.PromptNumber(ws.LatMin);
  out.PrintText("ENTER LATITUDE NAME (N/S) ");
  con.PromptText(ws.LatName);
  const double starLat = AngleMagnitude(ws.LatDeg, ws.LatMin);
  CapitaliseName(ws.LatName, "ns");

  out.PrintLine();
  out.PrintText("ENTER ALTITUDE (DEG) ");
  con.PromptNumber(ws.HoDeg);
  out.PrintText("ENTER ALTITUDE (MIN) ");
  con.PromptNumber(ws.HoMin);
  const double starAlt = AngleMagnitude(ws.HoDeg, ws.HoMin);

  // The kind of azimuth, asked again while the choice is outside 1 to 2.
  do {
    out.PrintLine();
    out.PrintLine(" 1 = ENTER Az. AZIMUTH");
    out.PrintLine(" 2 = ENTER Zn AZIMUTH");
    out.PrintLine();
    out.PrintText(" ENTER CHOICE ");
    con.PromptNumber(ws.StarIdChoice);
  } while (ws.StarIdChoice < 1 || ws.StarIdChoice > 2);

  out.PrintLine();
  if (ws.StarIdChoice == 1) {
    out.PrintText("ENTER Az. AZIMUTH (0-180 DEG) ");
    con.PromptNumber(ws.AzEntry);
    ws.AzEntry = std::fabs(ws.AzEntry);
    ws.ZnEntry = ws.AzEntry;
    out.PrintLine();
    out.PrintText("ENTER Az. SIGN (E/W) ");
    con.PromptText(ws.AzName);
    CapitaliseName(ws.AzName, "ew");
  } else {
    out.PrintText("ENTER Zn AZIMUTH (0-360 DEG) ");
    con.PromptNumber(ws.ZnEntry);
    ws.ZnEntry = std::fabs(ws.ZnEntry);
    ws.AzEntry = AzimuthFromZn(ws.ZnEntry, ws.LatName, ws.AzEntry);
    ws.AzName = ws.ZnEntry > 180 ? "W" : "E";
  }
  // An azimuth angle of 180 would leave the hour angle's cosine at -1.
  if (ws.AzEntry == 180) ws.AzEntry = 179.99999;

  // The triangle the other way round: the altitude in the place of the
  // declination, the azimuth angle in the place of the hour angle.
  ws.Working.WorkLat = starLat;
  ws.Working.WorkDec = starAlt;
  ws.Working.WorkHa = ws.AzEntry;
  const StarSolution star = SolveStar(starLat, starAlt, ws.AzEntry);
  ws.Table.Alt = star.Dec;

  std::string decName = ws.LatName;
  std::string decText = "Dec. Name Same as Lat. Name";
  if (star.Dec < 0) {
    decName = ws.LatName == "N" ? "S" : "N";
    decText = "Dec. Name Contrary to Lat. Name";
  }
  // A name other than "W" counts as East.
  const double starLha = ws.AzName == "W" ? star.Ha : Store(360 - Extended{star.Ha});
  ws.Working.WorkHa = starLha;

  out.PrintLine();
  out.PrintText("Dec. =  ");
  PrintDegMin(out, std::fabs(star.Dec));
  out.PrintText(" ");
  out.PrintText(decName);
  out.PrintText(",  ");
  out.PrintText(decText);
  out.EndLine();

  out.PrintLine();
  out.PrintText("H.A. = ");
  out.PrintField("###.#", star.Ha);
  out.PrintText(DegreeText);
  out.PrintText(" ");
  out.PrintText(ws.AzName);
  out.EndLine();

  out.PrintLine();
  out.PrintText("LHA =  ");
  out.PrintField("###.#", starLha);
  out.PrintText(DegreeText);
  out.EndLine();

  out.PrintLine();
  con.WaitForYes();

  out.SetWholeScreen();
  out.ClearWindow();
}

}  // namespace sextaro
