/*
 * Asks for a latitude, an altitude and an azimuth, solves them for declination, meridian angle and
 * LHA, and prints the answer. EnterStar leaves the entries and names in the Worksheet and returns
 * just the two magnitudes. IdentifyStar passes both on to SolveStarIdentification, stores the
 * results in the worksheet's working values and table, and prints them. Latitude has to be entered
 * before the azimuth, because turning Zn into an azimuth angle depends on LatName.
 */
#include "starid/IdentifyStar.h"

#include <cmath>
#include <string>

#include "arithmetic/Precision.h"
#include "console/AngleDisplay.h"
#include "console/Console.h"
#include "navmath/Triangle.h"
#include "navmath/TypedEntry.h"
#include "worksheet/Worksheet.h"

namespace sextaro {

namespace {

// The magnitudes of the latitude and altitude entries; the worksheet holds
// every entry, the azimuth as Az with its name.
struct StarEntries {
  double Lat;
  double Alt;
};

StarEntries EnterStar(Console& con, Worksheet& ws) {
  Screen& out = con.ScreenModel;

  out.PrintLine();
  out.PrintText("ENTER LATITUDE (DEG) ");
  con.PromptNumber(ws.LatDeg);
  out.PrintText("ENTER LATITUDE (MIN) ");
  con.PromptNumber(ws.LatMin);
  out.PrintText("ENTER LATITUDE NAME (N/S) ");
  con.PromptText(ws.LatName);
  // The magnitude goes into the triangle without N or S, so the solved declination is signed
  // relative to the latitude's name.
  const double lat = AngleMagnitude(ws.LatDeg, ws.LatMin);
  CapitaliseName(ws.LatName, "ns");

  out.PrintLine();
  out.PrintText("ENTER ALTITUDE (DEG) ");
  con.PromptNumber(ws.HoDeg);
  out.PrintText("ENTER ALTITUDE (MIN) ");
  con.PromptNumber(ws.HoMin);
  const double alt = AngleMagnitude(ws.HoDeg, ws.HoMin);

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
    // A typed minus sign is dropped; the side comes from AzName alone.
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
    // LatName must have its capitals by now, as AzimuthFromZn matches "N" and "S" exactly. With
    // another name AzEntry keeps the value it had before this prompt.
    ws.AzEntry = AzimuthFromZn(ws.ZnEntry, ws.LatName, ws.AzEntry);
    ws.AzName = AzimuthNameOfZn(ws.ZnEntry);
  }
  // SolveStarIdentification applies this again for callers that skip the prompts; the second pass
  // changes nothing, since 179.99999 is not 180.
  ws.AzEntry = StarAzimuthAngle(ws.AzEntry);
  return {lat, alt};
}

}  // namespace

// Zn 250 gives 110 from the north pole (360 - 250) and 70 from the south pole (250 - 180); Zn 60
// gives 60 and 120.
double AzimuthFromZn(double zn, const std::string& latName, double previousAz) {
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
  return previousAz;
}

const char* AzimuthNameOfZn(double zn) {
  return zn > 180 ? "W" : "E";
}

double StarAzimuthAngle(double az) {
  return az == 180 ? 179.99999 : az;
}

StarIdentification SolveStarIdentification(double lat, const std::string& latName, double alt,
                                           double az, const std::string& azName) {
  // The triangle the other way round: the altitude in the place of the
  // declination, the azimuth angle in the place of the hour angle.
  const StarSolution star = SolveStar(lat, alt, StarAzimuthAngle(az));

  StarIdentification id;
  id.Dec = star.Dec;
  id.DecName = latName;
  // With latitude N, a Dec of -12 is named S and marked contrary. Dec keeps its sign here, and
  // zero counts as the latitude's own name.
  if (star.Dec < 0) {
    id.DecName = latName == "N" ? "S" : "N";
    id.ContraryName = true;
  }
  // A meridian angle of 40 gives LHA 40 in the west and 320 in the east; 0 in the east gives 360,
  // not 0.
  id.Ha = star.Ha;
  id.HaName = azName;
  // A name other than "W" counts as East.
  id.Lha = azName == "W" ? star.Ha : Store(360 - Extended{star.Ha});
  return id;
}

void PrintStarIdentification(Screen& out, const StarIdentification& id) {
  out.PrintLine();
  out.PrintText("Dec. =  ");
  // The sign is left out because DecName already carries it.
  PrintDegMin(out, std::fabs(id.Dec));
  out.PrintText(" ");
  out.PrintText(id.DecName);
  out.PrintText(",  ");
  out.PrintText(id.ContraryName ? "Dec. Name Contrary to Lat. Name"
                                : "Dec. Name Same as Lat. Name");
  out.EndLine();

  out.PrintLine();
  out.PrintText("H.A. = ");
  out.PrintField("###.#", id.Ha);
  out.PrintText(kDegreeText);
  out.PrintText(" ");
  out.PrintText(id.HaName);
  out.EndLine();

  out.PrintLine();
  out.PrintText("LHA =  ");
  out.PrintField("###.#", id.Lha);
  out.PrintText(kDegreeText);
  out.EndLine();
}

void IdentifyStar(Console& con, Worksheet& ws) {
  const StarEntries entries = EnterStar(con, ws);
  const StarIdentification id =
      SolveStarIdentification(entries.Lat, ws.LatName, entries.Alt, ws.AzEntry, ws.AzName);

  // The working values hold the triangle as it was solved.
  ws.Working.WorkLat = entries.Lat;
  // The roles are swapped as in the solution: WorkDec takes the altitude and Table.Alt the
  // declination found, while WorkHa takes the resulting LHA.
  ws.Working.WorkDec = entries.Alt;
  ws.Working.WorkHa = id.Lha;
  ws.Table.Alt = id.Dec;

  Screen& out = con.ScreenModel;
  PrintStarIdentification(out, id);
  out.PrintLine();
  con.WaitForYes();

  // Clearing waits until WaitForYes returns, so that the answer stays readable; the window is
  // widened first so that the clearing covers the whole screen.
  out.SetWholeScreen();
  out.ClearWindow();
}

}  // namespace sextaro
