// One line of an HO-214 table for one hour angle: the working declination and
// the adjoining tabulated declination side by side.
#pragma once

#include "navmath/WorkingValues.h"

namespace sextaro {

// Degrees, except the differences, which are whole hundredths of a minute.
struct TableEntry {
  double Alt = 0;          // for WorkLat, WorkDec, WorkHa
  double AltExactHa = 0;   // for WorkLat, WorkDec, ExactHa
  double AltExactDec = 0;  // for WorkLat, ExactDec, WorkHa
  double Az = 0;           // azimuth angle Z, 0 to 180, for WorkDec
  double DeltaD = 0;       // altitude change per 1' of declination, never negative
  double DeltaT = 0;       // altitude change per 1' of hour angle, never negative
  double AdjAlt = 0;
  double AdjAz = 0;
  double AdjDeltaD = 0;
  double AdjDeltaT = 0;
};

// The table line for the working values.
TableEntry ComputeTableEntry(const WorkingValues& wv);

// The altitudes that make the differences of one declination column at an
// hour angle: at the entry, 1' of declination either side, and 1 degree of
// hour angle further on.
struct ColumnAltitudes {
  double Alt = 0;
  double AltDecUp = 0;
  double AltDecDown = 0;
  double AltHaNext = 0;
};
// The declinations 1' either side of dec.
double DecStepUp(double dec);
double DecStepDown(double dec);
// The differences of the table line, whole hundredths of a minute.
double DeltaDOf(const ColumnAltitudes& col);
double DeltaTOf(const ColumnAltitudes& col);

}  // namespace sextaro
