#include "cli/SightResult.h"

#include "cli/Run.h"
#include "cli/ScreenLines.h"
#include "console/Screen.h"
#include "console/Stops.h"

namespace sextaro::cli {

ReducedSight ReduceSightOf(const SightAngles& sight, sextaro::Method method, bool z_correction) {
  Worksheet entries = StartWorksheet();
  PutSight(entries, sight);
  entries.ZCorrection = z_correction ? "ON" : "OFF";
  return ReduceEntries(entries, method);
}

ReducedSight ReduceEntries(const Worksheet& entries, sextaro::Method method) {
  ReducedSight reduced;
  reduced.Entries = entries;
  reduced.Method = method;
  try {
    reduced.Result = ReduceSight(reduced.Entries, method);
  } catch (const FatalError& e) {
    throw UsageError("the reduction stopped: " + e.message);
  }
  return reduced;
}

std::vector<std::string> ResultLines(const ReducedSight& reduced) {
  Screen screen;
  PrintSightResults(screen, reduced.Result, reduced.Entries, reduced.Method);
  return PrintedRows(screen);
}

Record ResultRecord(const ReducedSight& reduced) {
  const SightReduction& sr = reduced.Result;
  Record record;
  record["method"] = MethodName(reduced.Method);
  record["ap_lat_deg"] = sr.ApLat;
  record["ap_lon_deg"] = sr.ApLon;
  record["lha_deg"] = sr.ApLha;
  record["hc_deg"] = sr.Hc;
  record["z_deg"] = sr.Z;
  record["zn_deg"] = sr.Zn;
  // The screen prints Hc - Ho in miles, negative toward; data read toward positive.
  record["intercept_nm"] = -60 * sr.HcMinusHo;
  record["ep_lat_deg"] = sr.Ep.EpLat;
  record["ep_lon_deg"] = sr.Ep.EpLon;
  record["lop_body_error_nm"] = 60 * sr.BodyError;
  record["verify_hc_deg"] = sr.Verify.Hc;
  record["verify_zn_deg"] = sr.Verify.Zn;
  return record;
}

const std::vector<std::string>& ResultColumns() {
  static const std::vector<std::string> columns = {"method",
                                                   "ap_lat_deg",
                                                   "ap_lon_deg",
                                                   "lha_deg",
                                                   "hc_deg",
                                                   "z_deg",
                                                   "zn_deg",
                                                   "intercept_nm",
                                                   "ep_lat_deg",
                                                   "ep_lon_deg",
                                                   "lop_body_error_nm",
                                                   "verify_hc_deg",
                                                   "verify_zn_deg"};
  return columns;
}

sextaro::Method MethodOfExample(ExampleMethod method) {
  switch (method) {
    case ExampleMethod::D:
      return sextaro::Method::D;
    case ExampleMethod::DT:
      return sextaro::Method::DT;
    case ExampleMethod::DTL:
      return sextaro::Method::DTL;
  }
  return sextaro::Method::D;
}

std::string MethodName(sextaro::Method method) {
  switch (method) {
    case sextaro::Method::D:
      return "d";
    case sextaro::Method::DT:
      return "dt";
    case sextaro::Method::DTL:
      return "dtl";
  }
  return "d";
}

}  // namespace sextaro::cli
