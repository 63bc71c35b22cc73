#include "reduction/AssumedPosition.h"

#include <cmath>
#include <string>

#include "arithmetic/Precision.h"
#include "navmath/RoundToTable.h"
#include "navmath/Rounding.h"
#include "navmath/TableEntry.h"
#include "navmath/TypedEntry.h"
#include "navmath/WorkingValues.h"

namespace sextaro {
namespace {

// One turn added or taken away at most; 360 itself stays 360.
double ReduceLha(double lha) {
  if (lha > 360) lha = Store(Extended{lha} - 360);
  if (lha < 0) lha = Store(Extended{lha} + 360);
  return lha;
}

struct MeridianAngle {
  double Angle;
  const char* Sign;
  const char* Name;
};

// Above 180 the body is east of the meridian; 180 itself is west.
MeridianAngle MeridianAngleOf(double lha) {
  if (lha > 180) return {Store(360 - Extended{lha}), "-", "E"};
  return {lha, "+", "W"};
}

// The magnitude, negative when the name or sign is `negative`.
double SignedAngle(const EntryAngle& angle, const char* negative) {
  const double magnitude = AngleMagnitude(angle.Deg, angle.Min);
  return angle.Name == negative ? -magnitude : magnitude;
}

}  // namespace

double NorthSouthAngle(const EntryAngle& angle) {
  return SignedAngle(angle, "S");
}
double WestEastAngle(const EntryAngle& angle) {
  return SignedAngle(angle, "W");
}
double PlusMinusAngle(const EntryAngle& angle) {
  return SignedAngle(angle, "-");
}
double UnnamedAngle(const EntryAngle& angle) {
  return AngleMagnitude(angle.Deg, angle.Min);
}

double DrLhaOf(double gha, double drLon) {
  return ReduceLha(Store(Extended{gha} + drLon));
}

SightReduction SightFromEntries(const SightEntries& entries) {
  SightReduction sr;
  sr.DrLat = NorthSouthAngle(entries.Lat);
  sr.Dec = NorthSouthAngle(entries.Dec);
  sr.Ho = PlusMinusAngle(entries.Ho);
  sr.Gha = UnnamedAngle(entries.Gha);
  sr.DrLon = WestEastAngle(entries.Lon);
  sr.DrLha = DrLhaOf(sr.Gha, sr.DrLon);
  return sr;
}

void ChooseAssumedPosition(SightReduction& sr, const SightEntries& entries, Method method) {
  WorkingValues& wv = sr.Working;
  sr.ApLat = RoundWhole(sr.DrLat);

  // Method::D moves the AP so that its LHA is a whole degree; the others keep
  // the DR longitude and correct the hour-angle difference later.
  sr.WorkLha = RoundWhole(sr.DrLha);
  if (method == Method::D) {
    sr.ApLon = Store((Extended{sr.WorkLha} - sr.DrLha) + sr.DrLon);
    sr.ApLha = ReduceLha(Store(Extended{sr.Gha} + sr.ApLon));
  } else {
    sr.ApLon = sr.DrLon;
    sr.ApLha = sr.DrLha;
  }

  const MeridianAngle table = MeridianAngleOf(method == Method::D ? sr.ApLha : sr.WorkLha);
  wv.WorkHa = table.Angle;
  sr.WorkHaSign = table.Sign;
  sr.WorkHaName = table.Name;

  const MeridianAngle exact = MeridianAngleOf(sr.DrLha);
  wv.ExactHa = exact.Angle;
  sr.ExactHaSign = exact.Sign;
  sr.ExactHaName = exact.Name;

  wv.ExactDec = std::fabs(sr.Dec);
  RoundToTable(wv);
  wv.WorkDec = wv.TabDec;

  // The table is entered with a latitude that is negative for contrary name.
  sr.ContraryName = entries.Lat.Name != entries.Dec.Name;
  wv.WorkLat = std::fabs(sr.ApLat);
  if (sr.ContraryName && wv.WorkLat != 0) wv.WorkLat = -wv.WorkLat;
}

void EnterTable(SightReduction& sr, Method method) {
  sr.Table = ComputeTableEntry(sr.Working);
  TableEntry& table = sr.Table;
  if (table.AltExactDec < table.Alt) table.DeltaD = -table.DeltaD;
  if (method != Method::D && table.AltExactHa < table.Alt) table.DeltaT = -table.DeltaT;
}

}  // namespace sextaro
