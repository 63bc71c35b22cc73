// sextaro-cli fix: a sight log worked from the sextant readings to a fix, each
// step shown as on paper, with a plotting sheet on request.
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "almanac/Time.h"
#include "angles/AngleWriter.h"
#include "arithmetic/Stops.h"
#include "cli/Commands.h"
#include "cli/FixExport.h"
#include "cli/FixPlot.h"
#include "cli/FixSolutions.h"
#include "cli/FixText.h"
#include "cli/GpsSource.h"
#include "cli/InputFile.h"
#include "cli/JsonWriter.h"
#include "cli/LunarTime.h"
#include "cli/Options.h"
#include "cli/Output.h"
#include "cli/PictureModule.h"
#include "cli/Run.h"
#include "cli/RunsOutput.h"
#include "cli/RunsPicture.h"
#include "cli/WorkedSightLog.h"
#include "cli/WrapWords.h"
#include "fix/SightWork.h"
#include "fix/TableMethod.h"
#include "render/PlottingSheet.h"
#include "sightlog/SightLog.h"

namespace sextaro::cli {
namespace {

using angles::ArcminText;
using angles::BearingText;
using angles::DegMinText;
using angles::HourAngleText;
using angles::LatText;
using angles::LonText;
using sightlog::SightLog;

// How the lines are worked: solved at the DR, or with the HO-214 table
// method from its assumed position shown beside.
enum class FixMethod { Direct, Ho214 };

// What the command line asks of a fix. The options set up in AddFixCommand write straight into
// these fields, and RunFix reads them once the parse is done.
struct FixOptions {
  std::string LogPath;
  OutputOptions Output;
  std::string At;
  std::string PlotPath;
  std::string PlotRunsPath;
  FixMethod Method = FixMethod::Direct;
  bool LongRun = false;
  bool EachShot = false;
  bool TimeFromLunar = false;
  bool DrFromGps = false;  // --dr gpsd
  GpsSource Gps;
  NmeaRequest Nmea;
  bool NoDr = false;
  bool SolveBias = false;
};

// The HO-214 reduction of each sight from its assumed position, or the
// core's reason why the table cannot be entered for it.
struct TableWork {
  // Set when the table could be entered; otherwise it is empty and Failure holds the reason.
  std::optional<fix::TableReduction> Reduction;
  std::string Failure;
};

// A sight the table cannot take throws FatalError. Catching it here keeps the reason with that
// sight, so that the other sights are still reduced and the direct solution is still shown.
TableWork ByTable(const fix::WorkedSight& w) {
  try {
    return {fix::ReduceByTable(w.Dr, w.Place.GhaDeg, w.Place.DecDeg, w.Altitude.HoDeg), ""};
  } catch (const FatalError& e) {
    return {std::nullopt, e.Message};
  }
}

// The sign is said as a word: 12.34 gives "12.3 NM toward" and -3 gives "3.0 NM away". Zero counts
// as toward.
std::string InterceptText(double nm) {
  char text[48];
  std::snprintf(text, sizeof text, "%.1f NM %s", std::fabs(nm), nm >= 0 ? "toward" : "away");
  return text;
}

// The dip, or what the horizon takes instead.
void WriteHorizonText(std::ostream& out, const fix::SightEntry& entry,
                      const fix::CorrectedAltitude& a) {
  switch (entry.From) {
    case fix::Horizon::Sea:
      out << "  dip          " << ArcminText(a.Dip) << '\n';
      break;
    case fix::Horizon::DipShort:
      out << "  dip short    " << ArcminText(a.Dip) << " (the shore's waterline "
          << angles::Tenths("%.1f", entry.HorizonDistanceNm) << " NM off)\n";
      break;
    case fix::Horizon::Artificial:
      out << "  horizon      artificial: no dip, the reading halved\n";
      break;
    case fix::Horizon::Bubble:
      out << "  horizon      bubble: no dip\n";
      break;
  }
}

void WriteSightText(std::ostream& out, size_t number, const fix::SightEntry& entry,
                    const fix::WorkedSight& w, const std::optional<TableWork>& table,
                    bool fromFix) {
  // The rows follow the working order: the reading Hs and its corrections down to Ho, then the
  // body's place, then Hc, Zn and the intercept at the position used. `table` is empty unless the
  // HO-214 method was asked for, and `fromFix` changes only the label of that position.
  out << "Sight " << number << ": " << entry.Body.Name;
  if (entry.ObservedLimb == fix::Limb::Lower) out << " lower limb";
  if (entry.ObservedLimb == fix::Limb::Upper) out << " upper limb";
  out << "  " << almanac::IsoText(entry.Time) << '\n';
  if (!entry.Note.empty()) out << "  note         " << entry.Note << '\n';
  const fix::CorrectedAltitude& a = w.Altitude;
  out << "  Hs           " << DegMinText(entry.HsDeg) << '\n'
      << "  index        " << ArcminText(a.Index) << '\n';
  WriteHorizonText(out, entry, a);
  out << "  Ha           " << DegMinText(a.ApparentDeg) << '\n'
      << "  refraction   " << ArcminText(a.Refraction) << '\n';
  // A sight of the body's center has no limb to correct for, so the row is left out.
  if (entry.ObservedLimb != fix::Limb::Center)
    out << "  SD           " << ArcminText(a.SemiDiameter) << '\n';
  // An exact zero means no parallax was applied, and the row would tell nothing.
  if (a.Parallax != 0) out << "  parallax     " << ArcminText(a.Parallax) << '\n';
  out << "  Ho           " << DegMinText(a.HoDeg) << '\n'
      << "  GHA          " << HourAngleText(w.Place.GhaDeg, 3) << "   Dec "
      << LatText(w.Place.DecDeg) << '\n'
      << (fromFix ? "  from fix     " : "  DR           ") << PositionText(w.Dr) << '\n'
      << "  LHA          " << HourAngleText(w.AtDr.LhaDeg, 3) << '\n'
      << "  Hc           " << DegMinText(w.AtDr.HcDeg) << "   Zn " << BearingText(w.AtDr.ZnDeg)
      << '\n'
      << "  intercept    " << InterceptText(w.AtDr.InterceptNm) << '\n';
  // There are three cases: a reduction to show beside the direct one, a table that could not be
  // entered, whose reason is printed, and no table asked for, which prints nothing.
  if (table && table->Reduction) {
    const fix::TableReduction& t = *table->Reduction;
    out << "  HO-214 from the AP " << LatText(t.Ap.LatDeg) << " " << LonText(t.Ap.LonDeg)
        << ", LHA " << HourAngleText(t.LhaDeg, 3) << '\n'
        << "  Hc           " << DegMinText(t.HcDeg) << "   Zn " << BearingText(t.ZnDeg) << '\n'
        << "  intercept    " << InterceptText(t.InterceptNm) << '\n';
  } else if (table) {
    out << "  HO-214       the table cannot be entered: " << table->Failure << '\n';
  }
  if (w.LatitudeDeg)
    out << "  latitude     " << LatText(*w.LatitudeDeg)
        << (w.Polaris ? " (Polaris)" : " (meridian altitude)") << '\n';
}

std::string CrossingText(double deg) {
  // Cuts the leading zero of a three-digit bearing, as in 045 to 45. This holds only while
  // BearingText pads to three digits and the angle stays below 100°.
  return BearingText(deg).substr(1);
}

void WriteNoFixText(std::ostream& out, const fix::WorkedLog& working) {
  const fix::Fix& f = working.Result;
  out << "No fix at " << almanac::IsoText(f.Time) << " from " << working.Lines.size()
      << " lines of position\n";
  // Each reason is worded from the outcome the solver left. The default is worded for
  // RunCrossesPole, so a new outcome without a fix needs its own case here.
  switch (f.Outcome) {
    case fix::FixOutcome::NoCrossing:
      out << "  the lines cross at " << CrossingText(f.CrossingAngleDeg)
          << " at most, less than the " << CrossingText(fix::kNoFixCrossingDeg) << " a fix needs\n";
      break;
    case fix::FixOutcome::NotConverged:
      out << "  the least-squares position did not settle (check the sights and the DR)\n";
      break;
    default:
      out << "  the run between a sight and the fix crosses a pole\n";
      break;
  }
  out << "  each line's point nearest the DR, advanced to that time:\n";
  for (size_t k = 0; k < f.NearestToDr.size(); ++k) {
    const std::string name = LineName(working, k);
    // Pads the name to 13 columns so the positions line up: a name of 7 characters gets 6 blanks,
    // and one of 13 or more still gets a single blank.
    out << "  " << name << std::string(name.size() < 13 ? 13 - name.size() : 1, ' ')
        << PositionText(f.NearestToDr[k]) << '\n';
  }
}

// Used both for the warning in the report and for the failure RunFix throws, so the two say the
// same.
std::string DisagreeText(const fix::Fix& f) {
  return "the lines disagree: a residual of " + NmText(f.LargestResidualNm) + ", beyond the " +
         NmText(fix::kDisagreeNm) + " a sextant sight misses by";
}

void WriteFixText(std::ostream& out, const fix::WorkedLog& working, const fix::Track& dr) {
  const fix::Fix& f = working.Result;
  const size_t n = working.Lines.size();
  out << '\n';
  // Everything below reads f.At, which stands for a position only when there is a fix, so the case
  // without one is finished first.
  if (!f.HasFix()) {
    WriteNoFixText(out, working);
    return;
  }
  // A single line gives no fix, only a point on it. The heading says so, and the residuals are
  // left out below, as there is no second line to disagree with.
  if (n == 1) {
    out << "Line of position at " << almanac::IsoText(f.Time)
        << ": the point on it nearest the DR\n";
  } else {
    out << "Fix at " << almanac::IsoText(f.Time) << " from " << n << " lines of position\n";
    // Lines carried along legs and marks are told as that, since one course and speed would not
    // describe the run. When they were not carried and the speed is 0, no row is printed.
    if (working.LinesCarried)
      out << "  carried      along the DR's legs and marks\n";
    else if (dr.SpeedKn > 0)
      out << "  advanced     along " << BearingText(dr.CourseDeg) << " at " << dr.SpeedKn
          << " kn\n";
  }
  out << "  position     " << PositionText(f.At) << '\n';
  if (f.Ellipse)
    out << "  ellipse      " << NmText(f.Ellipse->MajorNm) << " by " << NmText(f.Ellipse->MinorNm)
        << ", major axis " << BearingText(f.Ellipse->OrientationDeg) << '\n';
  if (n > 1) WriteResiduals(out, f.ResidualsNm);
  // Outlier and ResidualsNm have one entry for each line of position, in the order of
  // working.Lines, not one for each sight.
  for (size_t k = 0; k < n; ++k)
    if (f.Outlier[k])
      out << "  " << LineName(working, k) << " stands far out (" << SignedNm(f.ResidualsNm[k])
          << " NM): check it\n";
  if (f.Weak)
    out << "  the fix is weak: the lines cross at " << CrossingText(f.CrossingAngleDeg)
        << " at most\n";
  // Wrapped at 78 so that, with the two blanks of indent, a row stays within 80 columns.
  if (f.Disagree)
    for (const std::string& line : WrapWords("warning: " + DisagreeText(f), 78))
      out << "  " << line << '\n';
}

// These words are the values of "outcome" in the JSON output, so changing one changes what
// programs reading it must expect.
const char* OutcomeName(fix::FixOutcome outcome) {
  switch (outcome) {
    case fix::FixOutcome::Fix:
      return "fix";
    case fix::FixOutcome::OneLine:
      return "one_line";
    case fix::FixOutcome::NoCrossing:
      return "no_crossing";
    case fix::FixOutcome::NotConverged:
      return "not_converged";
    case fix::FixOutcome::RunCrossesPole:
      return "run_crosses_pole";
  }
  // Reached only by a value that no case names. Without a default in the switch, a compiler can
  // warn when an outcome is added and not named here.
  throw std::logic_error("a fix outcome without a name");
}

const char* HorizonName(fix::Horizon horizon) {
  switch (horizon) {
    case fix::Horizon::Sea:
      return "sea";
    case fix::Horizon::Artificial:
      return "artificial";
    case fix::Horizon::Bubble:
      return "bubble";
    case fix::Horizon::DipShort:
      return "dip_short";
  }
  // As in OutcomeName, the switch has no default, so that a horizon kind added later can be
  // noticed at compile time.
  throw std::logic_error("a horizon without a name");
}

nlohmann::ordered_json FixJson(const fix::WorkedLog& working) {
  const fix::Fix& f = working.Result;
  nlohmann::ordered_json fix = {{"outcome", OutcomeName(f.Outcome)},
                                {"time", almanac::IsoText(f.Time)}};
  // The keys are written with null when there is no fix, so a reader finds the same keys for every
  // log and cannot take a leftover position for a result.
  if (f.HasFix()) {
    fix["lat_deg"] = f.At.LatDeg;
    fix["lon_deg"] = f.At.LonDeg;
  } else {
    fix["lat_deg"] = nullptr;
    fix["lon_deg"] = nullptr;
  }
  if (f.Ellipse)
    fix["ellipse"] = {{"major_nm", f.Ellipse->MajorNm},
                      {"minor_nm", f.Ellipse->MinorNm},
                      {"orientation_deg", f.Ellipse->OrientationDeg}};
  else
    fix["ellipse"] = nullptr;
  // Without a fix there is nothing to measure a residual from: each sight's
  // intercept_nm is its distance from the DR.
  if (f.HasFix())
    fix["residuals_nm"] = f.ResidualsNm;
  else
    fix["residuals_nm"] = nullptr;
  fix["outliers"] = f.Outlier;
  nlohmann::ordered_json lines = nlohmann::ordered_json::array();
  // Each line names its source, counted from 1 as in the text report: run index 0 becomes {"run":
  // 1}, and a line from the sight at index 2 becomes {"sight": 3}.
  for (const fix::FixLine& line : working.Lines)
    lines.push_back(line.Run ? nlohmann::ordered_json{{"run", *line.Run + 1}}
                             : nlohmann::ordered_json{{"sight", line.FirstSight + 1}});
  fix["lines"] = lines;
  fix["weak"] = f.Weak;
  fix["crossing_angle_deg"] = f.CrossingAngleDeg;
  // The limits are written next to the measured values, so that a reader can see how close a log
  // came to them without knowing the program's constants.
  fix["no_fix_below_crossing_deg"] = fix::kNoFixCrossingDeg;
  fix["lines_disagree"] = f.Disagree;
  fix["largest_residual_nm"] = f.LargestResidualNm;
  fix["disagree_above_nm"] = fix::kDisagreeNm;
  return fix;
}

// The document {"sights": [...], "fix": {...}}, written a sight at a time so
// that a long log is never held whole as JSON.
void WriteFixJson(std::ostream& out, const SightLog& log, const FixSolution& solution,
                  const std::vector<TableWork>& tables, const std::optional<LunarTime>& lunar) {
  const fix::WorkedLog& working = solution.Working;
  // The outer braces, keys and commas are written by hand, and only the pieces between them by
  // WriteJson. A change to the layout has to keep the punctuation valid itself.
  out << "{\n  \"sights\": [";
  for (size_t k = 0; k < log.Sights.size(); ++k) {
    // The log's sights, the worked sights and, when there are any, the tables share one index, so
    // k must mean the same sight in all of them.
    const fix::SightEntry& e = log.Sights[k];
    const fix::WorkedSight& w = working.Sights[k];
    nlohmann::ordered_json s = {{"body", e.Body.Name},
                                {"time", almanac::IsoText(e.Time)},
                                {"hs_deg", e.HsDeg},
                                {"horizon", HorizonName(e.From)},
                                {"ho_deg", w.Altitude.HoDeg},
                                {"index_arcmin", w.Altitude.Index},
                                {"dip_arcmin", w.Altitude.Dip},
                                {"refraction_arcmin", w.Altitude.Refraction},
                                {"refraction_uncertain", w.Altitude.RefractionUncertain},
                                {"semi_diameter_arcmin", w.Altitude.SemiDiameter},
                                {"parallax_arcmin", w.Altitude.Parallax},
                                {"gha_deg", w.Place.GhaDeg},
                                {"dec_deg", w.Place.DecDeg},
                                {"dr_lat_deg", w.Dr.LatDeg},
                                {"dr_lon_deg", w.Dr.LonDeg},
                                {"hc_deg", w.AtDr.HcDeg},
                                {"zn_deg", w.AtDr.ZnDeg},
                                {"intercept_nm", w.AtDr.InterceptNm}};
    if (e.From == fix::Horizon::DipShort) s["horizon_distance_nm"] = e.HorizonDistanceNm;
    // NearestToDr goes by line, not by sight, so LineOfSight translates. The sights of one fitted
    // run share a line and therefore show the same point.
    const fix::Position& nearest = working.Result.NearestToDr[working.LineOfSight[k]];
    s["line_nearest_dr"] = {{"lat_deg", nearest.LatDeg}, {"lon_deg", nearest.LonDeg}};
    if (w.LatitudeDeg) s[w.Polaris ? "polaris_lat_deg" : "noon_lat_deg"] = *w.LatitudeDeg;
    if (!e.Note.empty()) s["note"] = e.Note;
    // Has to come after the DR fields above are filled, as it works on the object as it then
    // stands.
    if (solution.WithoutDr) DropDrJson(s);
    // With the direct method there is no "ho214" key at all; with the table method it is an
    // object, or null for a sight the table could not take.
    if (!tables.empty() && tables[k].Reduction) {
      const fix::TableReduction& t = *tables[k].Reduction;
      s["ho214"] = {{"ap_lat_deg", t.Ap.LatDeg},
                    {"ap_lon_deg", t.Ap.LonDeg},
                    {"hc_deg", t.HcDeg},
                    {"zn_deg", t.ZnDeg},
                    {"intercept_nm", t.InterceptNm}};
    } else if (!tables.empty()) {
      s["ho214"] = nullptr;
    }
    // The comma goes before each sight but the first, so that none is left dangling after the
    // last.
    out << (k ? "," : "") << "\n    ";
    WriteJson(out, s, 2);
  }
  out << "\n  ],\n  \"runs\": ";
  WriteJson(out, RunsJson(log, working), 1);
  out << ",\n  \"fix\": ";
  nlohmann::ordered_json fix = FixJson(working);
  AddSolutionJson(fix, solution);
  WriteJson(out, fix, 1);
  // This part is optional, so its comma is written with it; without a lunar the document closes
  // right after "fix".
  if (lunar) {
    out << ",\n  \"time_from_lunar\": ";
    WriteJson(out,
              nlohmann::ordered_json{{"watch_error_s", lunar->WatchErrorS},
                                     {"each_watch_error_s", lunar->EachErrorS}},
              1);
  }
  out << "\n}\n";
}

// A warning for each sight whose refraction cannot be trusted.
void WarnOfLowSights(const fix::WorkedLog& working) {
  // The warnings go through PrintWarning and not into the report, so they cannot break a JSON or
  // chart document. Sights are numbered from 1, as in the report.
  for (size_t k = 0; k < working.Sights.size(); ++k) {
    const fix::CorrectedAltitude& a = working.Sights[k].Altitude;
    if (a.RefractionUncertain)
      PrintWarning("sight " + std::to_string(k + 1) + ": the refraction at Ha " +
                   DegMinText(a.ApparentDeg) + " is uncertain below " +
                   std::to_string(static_cast<int>(fix::kRefractionCertainAboveDeg)) + "°");
  }
}

void RunFix(const FixOptions& options) {
  // Refused before the log is read, so that nothing is worked or sent for a command line that asks
  // for two destinations.
  if (options.Nmea.ByUdp && !options.Output.Path.empty())
    throw UsageError("--udp", "sends the sentence, and -o writes it: give one of them");
  // The request is filled by position, and its neighbouring flags are all bools: two of them
  // swapped would still compile. The order here has to follow the struct's.
  SightLogRequest request{options.LogPath,       options.At,   options.LongRun,   options.EachShot,
                          options.TimeFromLunar, options.NoDr, options.SolveBias, {}};
  // The DR's position (and with gpsd its time) from the GPS; the log's
  // course and speed carry it to the sights.
  if (options.DrFromGps)
    request.AdjustDr = [&options](SightLog& log) {
      // With a GPS log, the position is asked for at the log's DR time. Without one, no time is
      // given and the point brings its own.
      const gps::GpsPoint gps = GpsDr(
          options.Gps, options.Gps.LogPath.empty() ? std::nullopt : std::optional(log.Dr.Time));
      // Position and time have to change together, because the DR is carried from this moment: at
      // 6 kn, a time one hour off would shift it by 6 NM.
      log.Dr.At = gps.At;
      log.Dr.Time = gps.Time;
    };
  const WorkedSightLog worked = WorkSightLog(request);
  const SightLog& log = worked.Log;
  const FixSolution& solution = worked.Solution;
  const fix::WorkedLog& working = solution.Working;
  // Checked only now because it is the solution that tells whether a DR was used.
  if (solution.WithoutDr && !options.PlotPath.empty())
    throw UsageError("--plot",
                     "the plotting sheet is drawn about a DR, and the log has none "
                     "(write the fix found into [dr] for a sheet)");
  const std::optional<LunarTime>& lunar = worked.Lunar;
  // The sentence takes the place of the report: no table, picture or text is made after it.
  if (options.Nmea.Wanted) {
    SendNmea(options.Nmea, options.Output.Path, working.Result);
    return;
  }

  // Stays empty for the direct method, which the writers below take as the sign that no table was
  // asked for; otherwise it holds one entry for each sight, in order.
  std::vector<TableWork> tables;
  if (options.Method == FixMethod::Ho214)
    for (const fix::WorkedSight& w : working.Sights) tables.push_back(ByTable(w));

  // Both pictures are drawn before the report is begun and are handed to WriteOutput along with
  // it. A pointer stays null when its picture was not asked for.
  std::unique_ptr<OutputFile> sheet;
  if (!options.PlotPath.empty()) {
    sheet = DrawPicture(options.PlotPath, [&](std::ostream& out, render::SurfaceKind kind) {
      Pictures().PlottingSheet(out, kind, PlotOf(log, working));
    });
  }
  std::unique_ptr<OutputFile> runsPicture;
  if (!options.PlotRunsPath.empty()) runsPicture = DrawRuns(options.PlotRunsPath, log, working);
  WarnOfLowSights(working);
  WriteOutput(options.Output.Path, {sheet.get(), runsPicture.get()}, [&](std::ostream& out) {
    if (options.Output.Format == OutputFormat::Json) {
      WriteFixJson(out, log, solution, tables, lunar);
      return;
    }
    // A chart format has its own writer and ends here; what follows is the text report.
    if (IsChartFormat(options.Output.Format)) {
      WriteChart(out, options.Output.Format, log, working);
      return;
    }
    // Said first, since it bears on every time printed below. A positive error means a fast watch:
    // +12.3 is told as "12.3 s fast" and -12.3 as "12.3 s slow".
    if (lunar)
      out << "Time from the Moon: the watch is "
          << angles::Tenths("%.1f", std::fabs(lunar->WatchErrorS)) << " s "
          << (lunar->WatchErrorS >= 0 ? "fast" : "slow") << " (" << lunar->EachErrorS.size()
          << (lunar->EachErrorS.size() == 1 ? " lunar)" : " lunars, their mean)")
          << "\n  every time of the log is corrected by it\n\n";
    for (size_t k = 0; k < log.Sights.size(); ++k) {
      if (k) out << '\n';
      WriteSightText(out, k + 1, log.Sights[k], working.Sights[k],
                     tables.empty() ? std::nullopt : std::optional<TableWork>(tables[k]),
                     solution.WithoutDr);
    }
    WriteRunsText(out, log, working);
    WriteFixText(out, working, solution.Dr);
    WriteSolutionText(out, log, solution);
  });
  // The failures are raised only after WriteOutput, so the report is there to show what went
  // wrong. Just the first that applies is thrown, so the order of these checks decides which
  // reason the user sees.
  const fix::Fix& f = working.Result;
  if (f.Disagree) throw PartlyFailed(DisagreeText(f));
  ThrowIfAmbiguous(solution);
  if (f.Outcome == fix::FixOutcome::NotConverged)
    throw PartlyFailed("no fix: the least-squares position did not settle");
  if (f.Outcome == fix::FixOutcome::RunCrossesPole)
    throw PartlyFailed("no fix: the run between a sight and the fix crosses a pole");
  // A scattered run comes last: it is told only when none of the checks above has thrown, and only
  // the first such run is named.
  for (size_t r = 0; r < working.Runs.size(); ++r)
    if (working.Runs[r].Fit.Scattered) throw PartlyFailed(ScatteredText(working, r));
}

}  // namespace

void AddFixCommand(CLI::App& app) {
  CLI::App* cmd = AddCommand(
      app, "fix", "A fix from a sight log: every correction, Hc, Zn and the intercept",
      {"sextaro-cli fix sights.toml", "sextaro-cli fix sights.toml --method ho214 --plot sheet.pdf",
       "sextaro-cli fix sights.toml --at 2026-12-30T18:00Z --format json"},
      "The log is a TOML file with [observer], [dr] and one [[sight]] per sight.");
  // The options below are bound to fields of this object, which CLI11 fills after this function
  // has returned. The callback's copy of the pointer keeps it alive.
  auto options = std::make_shared<FixOptions>();
  AddInputOption(*cmd, "LOG", options->LogPath, "The sight log (TOML), or - for standard input")
      ->required();
  AddOutputOptions(*cmd, options->Output,
                   {OutputFormat::Text, OutputFormat::Json, OutputFormat::Gpx,
                    OutputFormat::GeoJson, OutputFormat::Kml});
  cmd->add_option("--at", options->At,
                  "Advance every line to this UT time (default: the last sight)")
      ->type_name("TIME");
  AddWordOption(*cmd, "--method", options->Method,
                OptionWords<FixMethod>{{"direct", FixMethod::Direct}, {"ho214", FixMethod::Ho214}},
                "direct (Hc and Zn solved at the DR, the default), or ho214 to show the "
                "table method from its assumed position beside it");
  cmd->add_flag("--long-run", options->LongRun,
                "Allow sights more than 24 hours from the DR time, and --at more than 24 hours "
                "from a sight");
  cmd->add_flag("--no-dr", options->NoDr,
                "Find the fix from the lines alone, the log's DR position set aside (as for a "
                "[dr] with a time and no lat and lon)");
  cmd->add_flag("--solve-bias", options->SolveBias,
                "Solve also for one altitude bias common to every sight (four or more, spread "
                "round the horizon), shown beside the fix");
  AddPlotOption(*cmd, options->PlotPath, "The plotting sheet (.pdf, .svg or .png)");
  cmd->add_flag("--each", options->EachShot,
                "Keep every shot as its own line: no runs of shots are fitted");
  AddPictureOption(*cmd, "--plot-runs", options->PlotRunsPath,
                   "A picture of each run of shots: the shots, the fitted line and the computed "
                   "altitude against time (.pdf, .svg or .png)");
  cmd->add_flag("--time-from-lunar", options->TimeFromLunar,
                "Take the watch error from the log's [[lunar]] distances and correct every time "
                "of the log by it");
  // The only word is "gpsd", which sets the flag to true; without --dr it stays false and the
  // log's own DR is used.
  AddWordOption(*cmd, "--dr", options->DrFromGps, OptionWords<bool>{{"gpsd", true}},
                "gpsd: the DR's position from the GPS (gpsd's fix and its time, or the --gps-log "
                "position at the log's DR time); the log's course and speed stay");
  AddGpsSourceOptions(*cmd, options->Gps);
  // Comes after AddOutputOptions, because get_option throws for a name that has not been added
  // yet.
  AddNmeaOptions(*cmd, options->Nmea, cmd->get_option("--format"));
  // CLI11 looks up "--plot" at once among the options already there, so the plot option must be
  // added before this line.
  cmd->get_option("--nmea")->excludes("--plot");
  cmd->callback([options, cmd] {
    // Comes before RunFix so that a refusal is made before the log is read or a GPS is asked.
    RefuseUnusedGps(*cmd, options->DrFromGps);
    RunFix(*options);
  });
}

}  // namespace sextaro::cli
