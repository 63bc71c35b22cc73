// The same sight reduced by the HO-214 table method of the interactive
// program (sight/: its assumed position, the table entry and the d
// correction), so that a user can compare it with the direct solution.
#pragma once

#include <string>

#include "fix/DeadReckoning.h"
#include "navmath/RoundToTable.h"

namespace sextaro::fix {

// HO-214 tabulates declinations from 0 to 74°30', of either name. Beyond the
// last the core would extrapolate from 69°30' and 74°30': a wrong altitude, a
// wrong Z and an overflowing d difference.
inline constexpr double kLastTabulatedDecDeg = kTableDecList.back();

// Whether the table can be entered with the declination (north positive).
bool TableTabulates(double decDeg);
// Why it cannot: "89°22.7' is beyond the HO-214 table, which tabulates
// declinations 0° to 74°30.0' N or S".
std::string BeyondTheTable(double decDeg);

struct TableReduction {
  Position Ap;  // the assumed position: whole-degree latitude, whole-degree LHA
  double LhaDeg = 0;
  double HcDeg = 0;
  double ZnDeg = 0;
  double InterceptNm = 0;  // from the AP, positive toward
};

// ReduceByTable
//   Given:    dr       the DR at the sight's time
//             ghaDeg   0 to 360; decDeg north positive; hoDeg the observed altitude
//   Notes:    The fourteen sight entries are made from these as a user would
//             type them (degrees, minutes to the unrounded value, names) and
//             reduced by the core's Reduce with the d correction (Z corrected). Throws the core's
//             FatalError where the table cannot be entered: a declination
//             beyond it, an Hc its corrections carry past 90° near the zenith,
//             or the core's arithmetic stops. The AP longitude is
//             kept within -180 to 180, the LHA and Zn within [0, 360).
TableReduction ReduceByTable(const Position& dr, double ghaDeg, double decDeg, double hoDeg);

}  // namespace sextaro::fix
