/*
 * Reduces a sight by the core's table method from decimal degrees. The inputs are split into
 * degrees, minutes and names, passed through Reduce, and the result is brought to this program's
 * ranges and signs. A declination outside the table is refused before Reduce is called.
 */
#include "fix/TableMethod.h"

#include <cmath>
#include <string>

#include "angles/AngleMath.h"
#include "angles/AngleWriter.h"
#include "arithmetic/Stops.h"
#include "reduction/SightReduction.h"
#include "worksheet/SightEntries.h"

namespace sextaro::fix {

namespace {

// Whole degrees and minutes of a magnitude and its name, as the entries take
// them.
EntryAngle EntryOf(double deg, const char* positive, const char* negative) {
  // The name alone carries the sign, so nothing is lost when the whole degrees are 0: a latitude
  // of -0.5 becomes 0, 30 and "S". Zero takes the positive name.
  const double magnitude = std::fabs(deg);
  const double whole = std::trunc(magnitude);
  return {whole, (magnitude - whole) * 60, deg < 0 ? negative : positive};
}

}  // namespace

bool TableTabulates(double decDeg) {
  return std::fabs(decDeg) <= kLastTabulatedDecDeg;
}

std::string BeyondTheTable(double decDeg) {
  return angles::DegMinText(std::fabs(decDeg)) +
         " is beyond the HO-214 table, which tabulates declinations 0\xC2\xB0 to " +
         angles::DegMinText(kLastTabulatedDecDeg) + " N or S";
}

TableReduction ReduceByTable(const Position& dr, double ghaDeg, double decDeg, double hoDeg) {
  if (!TableTabulates(decDeg)) {
    throw FatalError{"Dec " + angles::DegMinText(std::fabs(decDeg)) + " beyond its " +
                     angles::DegMinText(kLastTabulatedDecDeg)};
  }
  const SightEntries entries{EntryOf(dr.LatDeg, "N", "S"), EntryOf(decDeg, "N", "S"),
                             EntryOf(ghaDeg, "", ""), EntryOf(dr.LonDeg, "E", "W"),
                             EntryOf(hoDeg, "+", "-")};
  const SightReduction sr = Reduce(entries, Method::D, true);
  // Near the zenith the linear d correction carries Hc past 90°.
  if (std::fabs(sr.Hc) > 90)
    throw FatalError{"the table's corrections carry Hc past 90\xC2\xB0 (" +
                     angles::DegMinText(std::fabs(sr.Hc)) + "): too near the zenith for the table"};
  // The core gives Hc less Ho in degrees, so the sign is turned: Hc 40.0° and Ho 40.1° make 6
  // miles toward.
  return {{sr.ApLat, angles::Wrap180Closed(sr.ApLon)},
          angles::Wrap360AsPrinted(sr.ApLha),
          sr.Hc,
          angles::Wrap360AsPrinted(sr.Zn),
          -sr.HcMinusHo * 60};
}

}  // namespace sextaro::fix
