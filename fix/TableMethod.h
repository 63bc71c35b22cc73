// The same sight reduced by the HO-214 table method of the interactive
// program (sight/: its assumed position, the table entry and the d
// correction), so that a user can compare it with the direct solution.
#pragma once

#include "fix/DeadReckoning.h"

namespace sextaro::fix {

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
//   Notes:    The fourteen sight entries are filled from these as a user would
//             type them (degrees, minutes to the unrounded value, names) and
//             reduced by ReduceSight with the d correction. Throws the core's
//             FatalError where the table cannot be entered.
TableReduction ReduceByTable(const Position& dr, double ghaDeg, double decDeg, double hoDeg);

}  // namespace sextaro::fix
