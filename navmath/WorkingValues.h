// The inputs of one HO-214 table entry, in degrees. The table page, the sight
// reductions and star identification set them; the worksheet keeps them
// between workflows.
#pragma once

namespace sextaro {

struct WorkingValues {
  double WorkLat = 0;       // the table's latitude, negative for contrary names
  double WorkDec = 0;       // the table's declination, never negative
  double ExactDec = 0;      // the declination as entered, never negative
  double TabDec = 0;        // the tabulated declination nearest to ExactDec
  double AdjDec = 0;        // the adjoining tabulated declination
  double DecIncrement = 0;  // |ExactDec - TabDec| to 0.1'
  double WorkHa = 0;        // the table's hour angle, 0 to 180
  double ExactHa = 0;       // the hour angle as reduced, 0 to 180
};

}  // namespace sextaro
