/*
 * Shows one screen of rules for the signs of the corrections and for turning Az into Zn, holds it
 * until Enter and leaves an empty screen for the menu.
 */
#include <string>

#include "console/Console.h"
#include "driver/Program.h"

namespace sextaro {

void ShowHelp(Console& con) {
  Screen& screen = con.ScreenModel;
  screen.ClearWindow();
  screen.PrintLine(" Dec rounded to nearest whole or half degree.");
  screen.PrintLine(" Lat and H.A. rounded to nearest whole degree.");
  screen.PrintLine();
  screen.PrintLine(" Sign of " + kDeltaText + "d and " + kDeltaText +
                   "t are + if Alt. increases, or - if Alt. decreases");
  screen.PrintLine("   as table Dec or H.A. value approaches the exact value,");
  screen.PrintLine("   while going toward the adjoining tabulated value.");
  screen.PrintLine();
  // The cosine changes sign at 90 degrees, hence two blocks with opposite signs: at Az 120 it is
  // -0.5, so a DR latitude above the AP's lowers the altitude.
  screen.PrintLine(" Sign of " + kDeltaText + "L [ " + kDeltaText + "L = COS(Az.) ]:");
  screen.PrintLine(" If Az > 90 deg then");
  screen.PrintLine("   If Lat DR > Lat AP then sign is -");
  screen.PrintLine("   If Lat DR < Lat AP then sign is +");
  screen.PrintLine(" If Az < 90 deg then");
  screen.PrintLine("   If Lat DR > Lat AP then sign is +");
  screen.PrintLine("   If Lat DR < Lat AP then sign is -");
  screen.PrintLine();
  screen.PrintLine(" Dec: d dif, H.A.: t dif, Lat: L dif, are difference between table");
  screen.PrintLine("   and exact values");
  screen.PrintLine();
  // An Az of 60 gives a Zn of 60, 300, 120 and 240 in the order of these four lines.
  screen.PrintLine(" If Lat is North and H.A. is East then Zn = Az");
  screen.PrintLine(" If Lat is North and H.A. is West then Zn = 360 - Az");
  screen.PrintLine(" If Lat is South and H.A. is East then Zn = 180 - Az");
  screen.PrintLine(" If Lat is South and H.A. is West then Zn = 180 + Az");
  screen.PrintLine();
  con.WaitForEnter();
  // Same order as at start-up: the whole screen is set first, then cleared.
  screen.SetWholeScreen();
  screen.ClearWindow();
}

}  // namespace sextaro
