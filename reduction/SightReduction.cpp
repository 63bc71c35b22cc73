// The three reductions share one sequence; the method decides the assumed
// position, the corrections applied after the d correction and the plotting
// position of the line of position.
#include "reduction/SightReduction.h"

#include <cmath>

#include "arithmetic/Precision.h"
#include "navmath/Rounding.h"
#include "navmath/Triangle.h"
#include "reduction/AssumedPosition.h"
#include "reduction/LineOfPosition.h"

namespace sextaro {

bool CorrectsHourAngle(Method method) {
  return method != Method::D;
}
bool CorrectsLatitude(Method method) {
  return method == Method::DTL;
}

void EnterReduction(SightReduction& sr, const SightEntries& entries, Method method) {
  ChooseAssumedPosition(sr, entries, method);
  EnterTable(sr, method);
}

void ComputeCorrections(SightReduction& sr, const SightEntries& entries, Method method,
                        bool zCorrection) {
  TableEntry& table = sr.Table;
  const WorkingValues& wv = sr.Working;
  sr.DCorr = RoundTenthMinute(Store(Extended{table.DeltaD} / 100 * wv.DecIncrement));
  table.Alt = RoundTenthMinute(table.Alt);

  if (CorrectsHourAngle(method)) {
    sr.TDif = RoundTenthMinute(Store(std::fabs(Extended{wv.ExactHa} - wv.WorkHa)));
    sr.TCorr = Store(Extended{table.DeltaT} / 100 * sr.TDif);
  }

  if (CorrectsLatitude(method)) {
    // The altitude change per minute of latitude is cos Z. A DR farther from
    // the equator than the AP loses altitude when the body lies toward the
    // equator (Z above 90) and gains it when the body lies toward the pole.
    sr.DeltaL = Store(std::fabs(std::floor(100 * std::cos(Extended{table.Az} / kDegPerRad) + 0.5)));
    const bool drFarther = std::fabs(sr.DrLat) > std::fabs(sr.ApLat);
    bool positive = table.Az > 90 ? !drFarther : drFarther;
    // An AP on the equator enters the table without the contrary-name turn,
    // so Z is measured from the declination's pole, and a DR on the side
    // contrary to the declination moves away from that pole: the other sign.
    if (sr.ApLat == 0 && sr.DrLat != 0 && sr.ContraryName) positive = !positive;
    if (!positive) sr.DeltaL = -sr.DeltaL;
    sr.LDif =
        RoundTenthMinute(Store(std::fabs(Extended{std::fabs(sr.DrLat)} - std::fabs(sr.ApLat))));
    sr.LCorr = Store(Extended{sr.DeltaL} / 100 * sr.LDif);
  }

  // TCorr and LCorr are zero where the method does not apply them.
  sr.Hc = Store(Extended{table.Alt} + sr.DCorr + sr.TCorr + sr.LCorr);

  // Z interpolated from the tabulated toward the adjoining declination.
  const bool adjoiningHigher = wv.AdjDec > wv.TabDec;
  const double zHigher = adjoiningHigher ? table.AdjAz : table.Az;
  const double zLower = adjoiningHigher ? table.Az : table.AdjAz;
  sr.AzDiff =
      RoundTenthDegree(Store(Extended{RoundTenthDegree(zHigher)} - RoundTenthDegree(zLower)));
  const double fraction = Store(Quotient(RoundTenthMinute(Store(Extended{wv.ExactDec} - wv.TabDec)),
                                         std::fabs(Extended{wv.TabDec} - wv.AdjDec)));
  sr.AzCorr = zCorrection ? RoundTenthDegree(Store(Extended{sr.AzDiff} * fraction)) : 0;
  sr.Z = Store(Extended{RoundTenthDegree(table.Az)} + sr.AzCorr);

  // On the equator Z is measured from the declination's pole.
  sr.Zn = ZnFromZ(sr.Z, wv.WorkLat != 0 ? entries.Lat.Name : entries.Dec.Name, sr.ApLha);

  sr.TowardAway = sr.Ho > sr.Hc ? "Toward, Ho>Hc," : "Away, Ho<Hc,";
  sr.HcMinusHo = Store(Extended{sr.Hc} - sr.Ho);
}

void SolveLineOfPosition(SightReduction& sr, const SightEntries& entries, Method method) {
  const PlottingPosition plot = PlottingPositionOf(sr, method);
  sr.Ep = LopEstimatedPosition(plot.Lat, plot.Lon, sr.Zn, sr.HcMinusHo);
  sr.BodyError = LopBodyError(sr.Ep.Lat, sr.Ep.Lon, sr.Dec, sr.Gha, sr.Ho);
  sr.Verify = SolveDirect(plot.Lat, sr.Dec, plot.Lha, entries.Lat.Name, entries.Dec.Name);
}

PlottingPosition PlottingPositionOf(const SightReduction& sr, Method method) {
  if (method == Method::D) return {sr.ApLat, sr.ApLon, sr.ApLha, "AP Lat and AP Lon"};
  if (method == Method::DT) return {sr.ApLat, sr.DrLon, sr.DrLha, "AP Lat and DR Lon"};
  return {sr.DrLat, sr.DrLon, sr.DrLha, "DR Lat and DR Lon"};
}

SightReduction Reduce(const SightEntries& entries, Method method, bool zCorrection) {
  SightReduction sr = SightFromEntries(entries);
  EnterReduction(sr, entries, method);
  ComputeCorrections(sr, entries, method, zCorrection);
  SolveLineOfPosition(sr, entries, method);
  return sr;
}

}  // namespace sextaro
