#include "navmath/TableEntry.h"

#include <cmath>

#include "arithmetic/Precision.h"
#include "navmath/Triangle.h"

namespace sextaro {

namespace {

// The 1' step of declination and the 2' span: single-precision roundings of
// 1/60 and 1/30 held as doubles, not the exact fractions.
constexpr double kStep1 = double{1.0f / 60.0f};
constexpr double kStep2 = double{1.0f / 30.0f};

// Altitudes of one declination column: at the entry, 1' of declination either
// side, and 1 degree of hour angle further on.
struct Column {
  double alt;
  double altDecUp;
  double altDecDown;
  double altHaNext;
};

Column AltitudesOf(double lat, double dec, double ha) {
  Column col;
  col.alt = AltitudeOf(lat, dec, ha);
  col.altDecUp = AltitudeOf(lat, Store(Extended{dec} + kStep1), ha);
  col.altDecDown = AltitudeOf(lat, Store(Extended{dec} - kStep1), ha);
  col.altHaNext = AltitudeOf(lat, dec, Store(Extended{ha} + 1));
  return col;
}

// Central difference over +-1' of declination in hundredths of a minute per
// minute, rounded half away from zero: the quotient is stored, then scaled.
double DeltaDOf(const Column& col) {
  const double quotient = Store((Extended{col.altDecUp} - col.altDecDown) / kStep2);
  return Store(Floor(std::fabs(Extended{quotient} * 100) + 0.5));
}

// Forward difference over 1 degree of hour angle, rounded half toward plus
// infinity before the sign is dropped (-42.5 gives 42).
double DeltaTOf(const Column& col) {
  const double difference = Store(Extended{col.altHaNext} - col.alt);
  return Store(std::fabs(Floor(Extended{difference} * 100 + 0.5)));
}

}  // namespace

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

  const Column work = AltitudesOf(wv.WorkLat, wv.WorkDec, wv.WorkHa);
  e.Alt = work.alt;
  e.AltExactHa = AltitudeOf(wv.WorkLat, wv.WorkDec, wv.ExactHa);
  e.AltExactDec = AltitudeOf(wv.WorkLat, wv.ExactDec, wv.WorkHa);
  e.Az = AzimuthOf(wv.WorkLat, wv.WorkDec, wv.WorkHa, e.Alt, contrary);

  const Column adj = AltitudesOf(wv.WorkLat, wv.AdjDec, wv.WorkHa);
  e.AdjAlt = adj.alt;
  e.AdjAz = AzimuthOf(wv.WorkLat, wv.AdjDec, wv.WorkHa, e.AdjAlt, contrary);

  e.DeltaD = DeltaDOf(work);
  e.DeltaT = DeltaTOf(work);
  e.AdjDeltaD = DeltaDOf(adj);
  e.AdjDeltaT = DeltaTOf(adj);
  return e;
}

}  // namespace sextaro
