#include "navmath/TableEntry.h"

#include <cmath>

#include "arithmetic/Precision.h"
#include "navmath/Triangle.h"

namespace sextaro {

namespace {

// The 1' step of declination and the 2' span: single-precision roundings of
// 1/60 and 1/30 held as doubles, not the exact fractions.
constexpr double kOneMinuteDeg = double{1.0f / 60.0f};
constexpr double kTwoMinutesDeg = double{1.0f / 30.0f};

// A declination column's altitudes and the declination's sine and cosine.
struct Column {
  ColumnAltitudes Alts;
  SinCos Dec;
};

// In the order of the table line: each altitude, the declinations 1' either
// side and the next hour angle formed just before the altitude that needs
// them, as a stop in any of them comes in that order.
Column ColumnOf(const SinCos& lat, double dec, const SinCos& ha, double haDegrees) {
  Column col;
  col.Dec = SinCosOf(dec);
  col.Alts.Alt = AltitudeOf(lat, col.Dec, ha);
  col.Alts.AltDecUp = AltitudeOf(lat, SinCosOf(DecStepUp(dec)), ha);
  col.Alts.AltDecDown = AltitudeOf(lat, SinCosOf(DecStepDown(dec)), ha);
  col.Alts.AltHaNext = AltitudeOf(lat, col.Dec, SinCosOf(Store(Extended{haDegrees} + 1)));
  return col;
}

}  // namespace

double DecStepUp(double dec) {
  return Store(Extended{dec} + kOneMinuteDeg);
}

double DecStepDown(double dec) {
  return Store(Extended{dec} - kOneMinuteDeg);
}

// Central difference over +-1' of declination in hundredths of a minute per
// minute, rounded half away from zero: the quotient is stored, then scaled.
double DeltaDOf(const ColumnAltitudes& col) {
  const double quotient = Store((Extended{col.AltDecUp} - col.AltDecDown) / kTwoMinutesDeg);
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
  // The sines and cosines of the latitude and hour angle once for all the
  // altitudes: the very values each would work out again.
  const SinCos lat = SinCosOf(wv.WorkLat);
  const SinCos ha = SinCosOf(wv.WorkHa);

  const Column work = ColumnOf(lat, wv.WorkDec, ha, wv.WorkHa);
  e.Alt = work.Alts.Alt;
  e.AltExactHa = AltitudeOf(lat, work.Dec, SinCosOf(wv.ExactHa));
  e.AltExactDec = AltitudeOf(lat, SinCosOf(wv.ExactDec), ha);
  e.Az = AzimuthOf(wv.WorkLat, lat, work.Dec, ha, e.Alt, contrary);

  const Column adj = ColumnOf(lat, wv.AdjDec, ha, wv.WorkHa);
  e.AdjAlt = adj.Alts.Alt;
  e.AdjAz = AzimuthOf(wv.WorkLat, lat, adj.Dec, ha, e.AdjAlt, contrary);

  e.DeltaD = DeltaDOf(work.Alts);
  e.DeltaT = DeltaTOf(work.Alts);
  e.AdjDeltaD = DeltaDOf(adj.Alts);
  e.AdjDeltaT = DeltaTOf(adj.Alts);
  return e;
}

}  // namespace sextaro
