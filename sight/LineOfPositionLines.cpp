/*
 * Writes the result lines of a line of position to the screen piece by piece, each label followed
 * by its value. The values come in ready made, except that the miss is turned into nautical miles
 * here.
 */
#include "sight/LineOfPositionLines.h"

#include "console/AngleDisplay.h"
#include "console/Screen.h"
#include "reduction/LineOfPosition.h"

namespace sextaro {

void PrintEstimatedPosition(Screen& out, const EstimatedPosition& ep) {
  out.PrintLine();
  out.PrintText(" LOP EP: Lat = ");
  PrintDegMinTenthsSigned(out, ep.Lat);
  // The letter follows the sign, and 0 counts as N, as a longitude of 0 counts as E.
  out.PrintText(ep.Lat >= 0 ? " N" : " S");
  out.PrintText(",  Lon = ");
  PrintDeg3MinTenthsSigned(out, ep.Lon);
  out.PrintLine(ep.Lon >= 0 ? " E" : " W");
}

void PrintBodyError(Screen& out, double bodyError) {
  out.PrintText(" LOP to body error =");
  out.PrintField("####.#", NauticalMiles(bodyError));
  out.PrintLine(" NM");
}

void PrintVerify(Screen& out, const DirectSolution& direct) {
  out.PrintText(" Verify: Hc = ");
  PrintDegMinTenthsSigned(out, direct.Hc);
  out.PrintText(",  Z = ");
  out.PrintField("###.#", direct.Z);
  out.PrintText(kDegreeText + ",  Zn = ");
  out.PrintField("###.#", direct.Zn);
  out.PrintLine(kDegreeText);
}

}  // namespace sextaro
