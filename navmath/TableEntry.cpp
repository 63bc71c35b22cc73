#include "navmath/TableEntry.h"

#include <cmath>

#include "console/Precision.h"
#include "navmath/Triangle.h"

namespace sextaro {

namespace {

// The 1' step of declination and the 2' span: single-precision roundings of
// 1/60 and 1/30 held as doubles, not the exact fractions.
constexpr double kStep1 = double{1.0f / 60.0f};
constexpr double kStep2 = double{1.0f / 30.0f};

ColumnAltitudes AltitudesOf(double lat, double dec, double ha) {
  ColumnAltitudes col;
  col.Alt = AltitudeOf(lat, dec, ha);
  col.AltDecUp = AltitudeOf(lat, DecStepUp(dec), ha);
  col.AltDecDown = AltitudeOf(lat, DecStepDown(dec), ha);
  col.AltHaNext = AltitudeOf(lat, dec, Store(Extended{ha} + 1));
  return col;
}

}  // namespace

double DecStepUp(double dec) {
  return Store(Extended{dec} + kStep1);
}

double DecStepDown(double dec) {
  return Store(Extended{dec} - kStep1);
}

// Central difference over +-1' of declination in hundredths of a minute per
// minute, rounded half away from zero: the quotient is stored, then scaled.
double DeltaDOf(const ColumnAltitudes& col) {
  const double quotient = Store((Extended{col.AltDecUp} - col.AltDecDown) / kStep2);
  return Store(Floor(std::fabs(Extended{quotient} * 100) + 0.5));
}

// Forward difference over 1 degree of hour angle, rounded half toward plus
// infinity before the sign is dropped (-42.5 gives 42).
double DeltaTOf(const ColumnAltitudes& col) {
  const double difference = Store(Extended{col.AltHaNext} - col.Alt);
  return Store(std::fabs(Floor(Extended{difference} * 100 + 0.5)));
}

// ComputeTableEntry
//   Given:    wv  WorkLat, WorkDec, AdjDec, ExactDec, WorkHa and ExactHa
//   Returned: the table line, every field
//   Notes:    A negative WorkLat is the contrary-name case: it turns both
//             azimuth angles to the latitude's pole. The altitudes are computed
//             in the order of the table line: the working column, the two exact
//             altitudes, Az, then the adjoining column. The intermediate
//             altitudes are not kept.
TableEntry ComputeTableEntry(const WorkingValues& wv) {
  TableEntry e;
  const bool contrary = wv.WorkLat < 0;

  const ColumnAltitudes work = AltitudesOf(wv.WorkLat, wv.WorkDec, wv.WorkHa);
  e.Alt = work.Alt;
  e.AltExactHa = AltitudeOf(wv.WorkLat, wv.WorkDec, wv.ExactHa);
  e.AltExactDec = AltitudeOf(wv.WorkLat, wv.ExactDec, wv.WorkHa);
  e.Az = AzimuthOf(wv.WorkLat, wv.WorkDec, wv.WorkHa, e.Alt, contrary);

  const ColumnAltitudes adj = AltitudesOf(wv.WorkLat, wv.AdjDec, wv.WorkHa);
  e.AdjAlt = adj.Alt;
  e.AdjAz = AzimuthOf(wv.WorkLat, wv.AdjDec, wv.WorkHa, e.AdjAlt, contrary);

  e.DeltaD = DeltaDOf(work);
  e.DeltaT = DeltaTOf(work);
  e.AdjDeltaD = DeltaDOf(adj);
  e.AdjDeltaT = DeltaTOf(adj);
  return e;
}

}  // namespace sextaro
