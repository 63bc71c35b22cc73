/*
 * Reduces one sight with the core's Reduce and gives the result as screen lines or as a record of
 * numbers. ReduceSightOf turns angles into entries and passes them to ReduceEntries, which checks
 * the declination before the reduction and the altitude and plotting after it. A ReducedSight
 * returned from there has passed these checks. ResultLines adjusts a copy for the screen, while
 * ResultRecord reads the result as it was computed.
 */
#include "cli/SightResult.h"

#include <cmath>
#include <stdexcept>

#include "angles/AngleMath.h"
#include "angles/AngleWriter.h"
#include "arithmetic/Stops.h"
#include "cli/Run.h"
#include "cli/ScreenLines.h"
#include "console/Screen.h"
#include "fix/TableMethod.h"
#include "navmath/TypedEntry.h"
#include "sight/SightReduction.h"

namespace sextaro::cli {
namespace {

// The magnitude is enough here, because the name of the declination plays no part in whether the
// table holds it.
void CheckTabulated(const SightEntries& entries) {
  const double dec = AngleMagnitude(entries.Dec.Deg, entries.Dec.Min);
  if (!fix::TableTabulates(dec)) throw SightRefused("dec", fix::BeyondTheTable(dec));
}

// The EP is laid off from the plotting position along the Zn: from a pole
// every direction is south (or north), and past a pole the latitude leaves
// its range.
void CheckPlottable(const SightReduction& sr, sextaro::Method method) {
  // This looks at the position the line is plotted from, which depends on the method. The test
  // below looks at the EP itself.
  if (std::fabs(PlottingPositionOf(sr, method).Lat) >= 90) {
    throw SightRefused("", "the line of position would be plotted from a pole");
  }
  // Written as a negated comparison so that a NaN latitude is refused too.
  if (!(std::fabs(sr.Ep.Lat) <= 90)) {
    throw SightRefused("", "the line of position's EP would lie beyond the pole (" +
                               angles::Tenths("%.1f", std::fabs(sr.Ep.Lat)) +
                               "\xC2\xB0 of latitude)");
  }
}

// The table's corrections are linear: too near the zenith they carry Hc past
// 90°, where no altitude is.
void CheckAltitude(const SightReduction& sr) {
  // The size of Hc is tested, so a body below the horizon passes as long as it is not past -90
  // degrees.
  if (std::fabs(sr.Hc) <= 90) return;
  throw SightRefused("", "the table's corrections carry Hc past 90\xC2\xB0 (" +
                             angles::DegMinText(std::fabs(sr.Hc)) +
                             "): the body is too near the zenith for the table (worked directly, "
                             "Hc is " +
                             angles::DegMinText(sr.Verify.Hc) + ")");
}

// A Zn as the screen's "###.#" shows it: 359.96 would print as 360.0.
double ShownZn(double zn) {
  const double r = angles::Wrap360AsPrinted(zn);
  // One decimal rounds up to 360.0 from 359.95 on, so those values become 0, while 359.94 stays
  // and prints as 359.9.
  return r >= 359.95 ? 0 : r;
}

}  // namespace

// The message starts with the entry's name when there is one, and both parts are also kept apart
// for callers that report them separately.
SightRefused::SightRefused(const std::string& entry, const std::string& problem)
    : std::invalid_argument(entry.empty() ? problem : entry + ": " + problem),
      Entry(entry),
      Problem(problem) {}

ReducedSight ReduceSightOf(const SightAngles& sight, sextaro::Method method, bool zCorrection) {
  return ReduceEntries(EntriesOf(sight), method, zCorrection);
}

ReducedSight ReduceEntries(const SightEntries& entries, sextaro::Method method, bool zCorrection) {
  // Refused before Reduce runs, so a declination outside the table is reported as such and not
  // through a result built on it.
  CheckTabulated(entries);
  ReducedSight reduced;
  reduced.Entries = entries;
  reduced.Method = method;
  try {
    reduced.Result = Reduce(entries, method, zCorrection);
  } catch (const FatalError& e) {
    // The core's stop is turned into the command line's own error, with the core's message kept in
    // it.
    throw UsageError("the reduction stopped: " + e.Message);
  }
  // The altitude comes first: when both checks would fail, the user reads that the body is too
  // near the zenith, not where the EP fell.
  CheckAltitude(reduced.Result);
  CheckPlottable(reduced.Result, method);
  return reduced;
}

std::vector<std::string> ResultLines(const ReducedSight& reduced) {
  // Zn is changed on a copy, so the ReducedSight keeps its full values for ResultRecord.
  SightReduction shown = reduced.Result;
  shown.Zn = ShownZn(shown.Zn);
  shown.Verify.Zn = ShownZn(shown.Verify.Zn);
  Screen screen;
  PrintSightResults(screen, shown, reduced.Entries, reduced.Method);
  return PrintedRows(screen);
}

// Differences held in degrees are multiplied by 60 to give miles: an HcMinusHo of 0.05 is written
// as an intercept of -3, away from the body.
Record ResultRecord(const ReducedSight& reduced) {
  const SightReduction& sr = reduced.Result;
  Record record;
  record["method"] = MethodWord(reduced.Method);
  record["ap_lat_deg"] = sr.ApLat;
  record["ap_lon_deg"] = angles::Wrap180Closed(sr.ApLon);
  record["lha_deg"] = angles::Wrap360AsPrinted(sr.ApLha);
  record["hc_deg"] = sr.Hc;
  // Z is brought into one turn before it is folded into 0 to 180.
  record["z_deg"] = angles::Fold180(angles::Wrap360AsPrinted(sr.Z));
  record["zn_deg"] = angles::Wrap360AsPrinted(sr.Zn);
  // The screen prints Hc - Ho in miles, negative toward; data read toward positive.
  record["intercept_nm"] = -60 * sr.HcMinusHo;
  record["ep_lat_deg"] = sr.Ep.Lat;
  record["ep_lon_deg"] = angles::Wrap180Closed(sr.Ep.Lon);
  record["lop_body_error_nm"] = 60 * sr.BodyError;
  record["verify_hc_deg"] = sr.Verify.Hc;
  record["verify_zn_deg"] = angles::Wrap360AsPrinted(sr.Verify.Zn);
  return record;
}

// These names must match the keys set in ResultRecord, so a field added there needs its column
// here as well.
const std::vector<std::string>& ResultColumns() {
  static const std::vector<std::string> kColumns = {"method",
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
  return kColumns;
}

}  // namespace sextaro::cli
