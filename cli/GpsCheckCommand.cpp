// sextaro-cli gps-check: the GPS checked against the sky. Each sight's line
// of position worked from the GPS position at the sight's time, and the GPS
// position at the fix's time against the celestial fix and its error
// ellipse; an alarm (status 3) when it lies outside.
#include <cmath>
#include <cstdio>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "almanac/Calendar.h"
#include "angles/AngleWriter.h"
#include "cli/Commands.h"
#include "cli/FixPlot.h"
#include "cli/GpsSource.h"
#include "cli/GpsWatch.h"
#include "cli/InputFile.h"
#include "cli/JsonWriter.h"
#include "cli/Options.h"
#include "cli/Output.h"
#include "cli/PictureModule.h"
#include "cli/Run.h"
#include "cli/WorkedSightLog.h"
#include "gps/GpsCheck.h"

namespace sextaro::cli {
namespace {

using Json = nlohmann::ordered_json;

// One run's settings, filled while the command line is parsed. The options bind to its fields by
// reference, so it has to stay at one address until the parse is over.
struct GpsCheckOptions {
  SightLogRequest Log;
  GpsSource Gps;
  OutputOptions Output;
  // In percent, as typed; Check divides it by 100, so 95 reaches CheckFix as 0.95.
  double ConfidencePercent = 95;
  // Empty when no plotting sheet is wanted.
  std::string PlotPath;
  bool Watch = false;
};

// The GPS positions the check compares: at each sight's time and at the
// fix's, with the track to draw.
struct GpsPositions {
  std::string From;  // "gpsd at localhost:2947, 2026-12-30T22:10:05Z" or the log's name
  // One for each of the log's sights and in their order; Check pairs them with the worked sights
  // by index.
  std::vector<fix::Position> AtSights;
  fix::Position AtFix;
  std::vector<fix::Position> Track;  // oldest first, ending at AtFix
  std::size_t BadRecords = 0;        // skipped in the log
};

// gpsd gives the position now: it is carried along the log's DR course and
// speed to each time of the check, as a navigator carries a fix.
GpsPositions RunFromGps(const WorkedSightLog& worked, const gps::GpsPoint& gps,
                        const GpsSource& source, bool longRun) {
  const fix::Fix& f = worked.Working().Result;
  const double hours = std::fabs(fix::HoursBetween(f.Time, gps.Time));
  // The gap has no sign here, so a GPS time before the fix counts like one after it, and a gap of
  // exactly the limit passes. A watch makes this test again at each report: gpsd's time moves on
  // while the fix's stays, so without --long-run a long watch ends here.
  if (hours > fix::kLongestRunHours && !longRun)
    throw UsageError("--gpsd", "gpsd's fix of " + almanac::IsoText(gps.Time) + " is " +
                                   angles::Tenths("%.1f", hours) +
                                   " hours from the celestial fix; give --long-run to carry it "
                                   "that far along the DR");
  // The run starts from gpsd's position and time but takes course and speed from the log's DR.
  // Sights are normally older than gpsd's fix, so the run goes backward: at 6 knots, a sight two
  // hours earlier is put 12 NM back along the course.
  const fix::Track run{gps.At, gps.Time, worked.Log.Dr.CourseDeg, worked.Log.Dr.SpeedKn};
  GpsPositions p;
  p.From = "gpsd at " + gps::AddressText(source.Gpsd) + ", " + almanac::IsoText(gps.Time);
  for (const fix::SightEntry& s : worked.Log.Sights) {
    p.AtSights.push_back(fix::DeadReckon(run, s.Time));
    p.Track.push_back(p.AtSights.back());
  }
  // Reckoned on its own because --at can set a fix time that is no sight's.
  p.AtFix = fix::DeadReckon(run, f.Time);
  p.Track.push_back(p.AtFix);
  return p;
}

// No DR is needed here, as each position is looked up in the recorded track. TrackPositionAt
// throws for a time the log does not cover, which ends the check before any output is written.
GpsPositions FromTrack(const WorkedSightLog& worked, const gps::GpsTrack& track,
                       const std::string& path) {
  const fix::Fix& f = worked.Working().Result;
  GpsPositions p;
  p.From = path == "-" ? "standard input" : path;
  p.BadRecords = track.BadRecords;
  // Starts at the fix's time and is moved back by each earlier sight, so the log's sights need not
  // be in order of time.
  almanac::Instant first = f.Time;
  for (const fix::SightEntry& s : worked.Log.Sights) {
    p.AtSights.push_back(TrackPositionAt(track, path, s.Time));
    if (fix::HoursBetween(s.Time, first) > 0) first = s.Time;
  }
  p.AtFix = TrackPositionAt(track, path, f.Time);
  // Keeps the points from the earliest sight up to, but not including, the fix's time. With a
  // first sight at 20:00 and a fix at 20:30, a point at 20:00 is kept, while one at 20:30 is left
  // out because AtFix, added next, stands for it.
  for (const gps::GpsPoint& point : track.Points)
    if (fix::HoursBetween(first, point.Time) >= 0 && fix::HoursBetween(point.Time, f.Time) > 0)
      p.Track.push_back(point.At);
  p.Track.push_back(p.AtFix);
  return p;
}

// NoFix covers a single line as well as lines that make no fix: neither gives an ellipse to test
// against.
enum class Verdict { Consistent, Outside, NoFix };

// Lines follows the order of the sights. AtFix is set only together with an Outcome other than
// NoFix, so the writers test it before they use the fix's ellipse.
struct CheckResult {
  std::vector<gps::LineCheck> Lines;
  std::optional<gps::FixCheck> AtFix;
  Verdict Outcome = Verdict::NoFix;
  std::string Line;  // the verdict in words
};

// The %g format drops needless zeros: 95 gives "95%" and 99.9 gives "99.9%".
std::string PercentText(double percent) {
  char text[16];
  std::snprintf(text, sizeof text, "%g%%", percent);
  return text;
}

std::string NmText(double nm) {
  return angles::Tenths("%.1f", nm) + " NM";
}

// Works the lines first, since the verdict on a single line quotes its distance. A bad verdict is
// only recorded here; RaiseVerdict turns it into an exception later.
CheckResult Check(const WorkedSightLog& worked, const GpsPositions& gps, double percent) {
  const fix::WorkedLog& working = worked.Working();
  const fix::Fix& f = working.Result;
  CheckResult r;
  for (std::size_t k = 0; k < working.Sights.size(); ++k) {
    const fix::WorkedSight& w = working.Sights[k];
    // CheckLine gets the GPS position, the body's GHA and declination and the observed altitude,
    // so the intercept already worked from the DR has no part in the result.
    r.Lines.push_back(
        gps::CheckLine(gps.AtSights[k], w.Place.GhaDeg, w.Place.DecDeg, w.Altitude.HoDeg));
  }
  // Both are needed, as the ellipse is the measure the distance is held against; otherwise Outcome
  // keeps its initial NoFix and the branches below only supply the words.
  if (f.HasFix() && f.Ellipse) {
    r.AtFix = gps::CheckFix(*f.Ellipse, f.At, gps.AtFix, percent / 100);
    const gps::FixCheck& c = *r.AtFix;
    const std::string ellipse = PercentText(percent) + " ellipse (" +
                                angles::Tenths("%.1f", c.ScaledMajorNm) + " x " +
                                NmText(c.ScaledMinorNm) + ")";
    r.Outcome = c.Inside ? Verdict::Consistent : Verdict::Outside;
    // Reads, for example, "consistent: GPS position 0.4 NM from the celestial fix, within its 95%
    // ellipse (1.2 x 0.8 NM)". RaiseVerdict uses the same text as its message.
    r.Line = std::string(c.Inside ? "consistent: " : "") + "GPS position " + NmText(c.DistanceNm) +
             " from the celestial fix, " + (c.Inside ? "within" : "outside") + " its " + ellipse;
  } else if (f.Outcome == fix::FixOutcome::OneLine) {
    // One line of position takes at least one sight, so Lines[0] exists.
    r.Line = "one line of position: no fix to check the GPS against (the GPS is " +
             NmText(std::fabs(r.Lines[0].FromLineNm)) + " from the line)";
  } else {
    r.Line = "no celestial fix to check the GPS against: the lines make none";
  }
  return r;
}

std::string PositionText(const fix::Position& p) {
  return angles::LatText(p.LatDeg) + " " + angles::LonText(p.LonDeg);
}

void WriteCheckText(std::ostream& out, const WorkedSightLog& worked, const GpsPositions& gps,
                    const CheckResult& r, double percent) {
  const fix::Fix& f = worked.Working().Result;
  out << "GPS check of the sights, GPS from " << gps.From;
  if (gps.BadRecords) out << " (" << gps.BadRecords << " bad records skipped)";
  out << '\n';
  for (std::size_t k = 0; k < r.Lines.size(); ++k) {
    const fix::SightEntry& s = worked.Log.Sights[k];
    const double from = r.Lines[k].FromLineNm;
    // The sign of FromLineNm tells the side: zero or more is toward the body, less is away. The
    // text splits it into size and word, so -1.5 reads "1.5 NM away", while the JSON keeps the
    // signed number.
    out << "\nSight " << k + 1 << ": " << s.Body.Name << "  " << almanac::IsoText(s.Time) << '\n'
        << "  GPS          " << PositionText(r.Lines[k].Gps) << '\n'
        << "  intercept    " << NmText(std::fabs(from)) << ' ' << (from >= 0 ? "toward" : "away")
        << ", from the GPS position\n";
  }
  out << '\n';
  // Without a fix check this block is left out and the verdict stands alone after the sights.
  if (r.AtFix) {
    const gps::FixCheck& c = *r.AtFix;
    out << "Fix at " << almanac::IsoText(f.Time) << "  " << PositionText(f.At) << '\n'
        << "  ellipse      " << NmText(f.Ellipse->MajorNm) << " by " << NmText(f.Ellipse->MinorNm)
        << " (one sigma), major axis " << angles::BearingText(f.Ellipse->OrientationDeg) << '\n'
        << "  GPS          " << PositionText(c.Gps) << '\n'
        << "  distance     " << NmText(c.DistanceNm) << ", bearing "
        << angles::BearingText(c.BearingDeg) << " from the fix\n"
        << "  " << PercentText(percent) << " ellipse  " << NmText(c.ScaledMajorNm) << " by "
        << NmText(c.ScaledMinorNm) << "; the GPS at " << angles::Tenths("%.1f", c.SigmaDistance)
        << " sigma\n";
    // Disagreeing lines do not alter the verdict, which Check takes from the ellipse; the reader
    // learns of them from this note or from "lines_disagree" in the JSON.
    if (f.Disagree)
      out << "  the lines disagree (a residual of " << NmText(f.LargestResidualNm)
          << "): the fix itself is in doubt\n";
  }
  out << r.Line << '\n';
}

// These names are the values of "verdict" in the JSON, so programs reading it depend on them. The
// switch has no default, which lets a compiler warn of an added enumerator that is not handled.
const char* VerdictName(Verdict v) {
  switch (v) {
    case Verdict::Consistent:
      return "consistent";
    case Verdict::Outside:
      return "outside";
    case Verdict::NoFix:
      return "no_fix";
  }
  throw std::logic_error("a verdict without a name");
}

Json FixCheckJson(const WorkedSightLog& worked, const CheckResult& r, double percent) {
  const fix::Fix& f = worked.Working().Result;
  Json fix = {{"time", almanac::IsoText(f.Time)}};
  // The object then ends with a null latitude; the remaining keys are absent, not null.
  if (!r.AtFix) {
    fix["lat_deg"] = nullptr;
    return fix;
  }
  const gps::FixCheck& c = *r.AtFix;
  fix["lat_deg"] = f.At.LatDeg;
  fix["lon_deg"] = f.At.LonDeg;
  fix["ellipse"] = {{"major_nm", f.Ellipse->MajorNm},
                    {"minor_nm", f.Ellipse->MinorNm},
                    {"orientation_deg", f.Ellipse->OrientationDeg}};
  fix["lines_disagree"] = f.Disagree;
  fix["gps_lat_deg"] = c.Gps.LatDeg;
  fix["gps_lon_deg"] = c.Gps.LonDeg;
  fix["distance_nm"] = c.DistanceNm;
  fix["bearing_deg"] = c.BearingDeg;
  fix["sigma_distance"] = c.SigmaDistance;
  fix["confidence_percent"] = percent;
  fix["scaled_major_nm"] = c.ScaledMajorNm;
  fix["scaled_minor_nm"] = c.ScaledMinorNm;
  fix["inside"] = c.Inside;
  return fix;
}

Json CheckJson(const WorkedSightLog& worked, const GpsPositions& gps, const CheckResult& r,
               double percent) {
  // Made an array from the start, so that an empty list is written as [] and not as null.
  Json sights = Json::array();
  for (std::size_t k = 0; k < r.Lines.size(); ++k) {
    const fix::SightEntry& s = worked.Log.Sights[k];
    sights.push_back({{"body", s.Body.Name},
                      {"time", almanac::IsoText(s.Time)},
                      {"gps_lat_deg", r.Lines[k].Gps.LatDeg},
                      {"gps_lon_deg", r.Lines[k].Gps.LonDeg},
                      {"intercept_from_gps_nm", r.Lines[k].FromLineNm}});
  }
  return {{"gps_from", gps.From},
          {"gps_bad_records", gps.BadRecords},
          {"sights", sights},
          {"fix", FixCheckJson(worked, r, percent)},
          {"verdict", VerdictName(r.Outcome)},
          {"verdict_text", r.Line}};
}

// Called once the output is written, so the full report is there even when the run ends in an
// alarm.
void RaiseVerdict(const CheckResult& r) {
  if (r.Outcome == Verdict::Outside) throw Alarm(r.Line);
  if (r.Outcome == Verdict::NoFix) throw PartlyFailed(r.Line);
}

// A line a minute: the GPS now, carried to the fix's time, against the fix.
void Watch(const GpsCheckOptions& options, const WorkedSightLog& worked) {
  const fix::Fix& f = worked.Working().Result;
  // Tested once, before gpsd is contacted. The fix does not change during a watch, so Check cannot
  // come back with NoFix in the loop.
  if (!f.HasFix() || !f.Ellipse)
    throw PartlyFailed("no celestial fix to watch the GPS against: the lines make none");
  // JSON Lines hold nothing but the checks.
  if (options.Output.Format != OutputFormat::Json)
    std::cout << "Watching gpsd at " << gps::AddressText(options.Gps.Gpsd) << " against the fix of "
              << almanac::IsoText(f.Time) << " (Ctrl-C ends)" << std::endl;
  // A GPS position outside the ellipse only changes the line written: RaiseVerdict is not called,
  // and the watch goes on.
  WatchGpsd(options.Gps, [&](const gps::GpsPoint& point) {
    const GpsPositions gps = RunFromGps(worked, point, options.Gps, options.Log.LongRun);
    const CheckResult r = Check(worked, gps, options.ConfidencePercent);
    if (options.Output.Format == OutputFormat::Json)
      WriteJsonLine(std::cout, CheckJson(worked, gps, r, options.ConfidencePercent));
    else
      std::cout << almanac::IsoText(point.Time) << "  " << r.Line << '\n';
    // Flushed at each report so that a pipe or file gets the line at once. A failed write may show
    // in the stream's state only after the flush, and the throw then ends the watch.
    std::cout.flush();
    if (!std::cout) throw OutputError("cannot write to standard output");
  });
}

void RunGpsCheck(const GpsCheckOptions& options) {
  if (options.Watch && !options.Gps.LogPath.empty())
    throw UsageError("--watch", "reads gpsd as it goes, not a --gps-log");
  // The log is read before gpsd is asked, so that its faults come first.
  const WorkedSightLog worked = WorkSightLog(options.Log);
  if (options.Watch) {
    Watch(options, worked);
    return;
  }
  // Filled only from a GPS log. It is declared out here because the warning at the end needs it
  // too.
  gps::GpsTrack track;
  if (!options.Gps.LogPath.empty()) track = ReadGpsLogFile(options.Gps.LogPath);
  const GpsPositions gps =
      options.Gps.LogPath.empty()
          ? RunFromGps(worked, ReadGpsdFix(options.Gps), options.Gps, options.Log.LongRun)
          : FromTrack(worked, track, options.Gps.LogPath);
  const CheckResult r = Check(worked, gps, options.ConfidencePercent);
  // Stays null without a plot path. The sheet is drawn before the report is written, so a drawing
  // that throws leaves no report behind.
  std::unique_ptr<OutputFile> sheet;
  if (!options.PlotPath.empty()) {
    render::PlottedFix plot = PlotOf(worked.Log, worked.Working());
    plot.GpsTrack = gps.Track;
    sheet = DrawPicture(options.PlotPath, [&](std::ostream& out, render::SurfaceKind kind) {
      Pictures().PlottingSheet(out, kind, plot);
    });
  }
  WriteOutput(options.Output.Path, sheet.get(), [&](std::ostream& out) {
    if (options.Output.Format == OutputFormat::Json)
      WriteJsonDocument(out, CheckJson(worked, gps, r, options.ConfidencePercent));
    else
      WriteCheckText(out, worked, gps, r, options.ConfidencePercent);
  });
  WarnSkippedRecords(track, options.Gps.LogPath);
  RaiseVerdict(r);
}

}  // namespace

void AddGpsCheckCommand(CLI::App& app) {
  CLI::App* cmd = AddCommand(
      app, "gps-check", "The GPS checked against the sights: each line of position and the fix",
      {"sextaro-cli gps-check sights.toml",
       "sextaro-cli gps-check sights.toml --gps-log track.nmea",
       "sextaro-cli gps-check sights.toml --gpsd boat.local:2947 --watch"},
      "For each sight, the GPS position at its time and its distance from the sight's line "
      "of position; for the fix, the GPS position's distance from it and whether it lies "
      "within the fix's error ellipse scaled to --confidence. The GPS is gpsd (its current "
      "fix, carried along the log's DR course and speed to each time) or a recorded track "
      "(--gps-log). Status 3 when the GPS lies outside the ellipse.");
  // The callbacks hold copies of this pointer, so the options outlive this function and are still
  // there when CLI11 parses the command line and runs the command.
  auto options = std::make_shared<GpsCheckOptions>();
  AddInputOption(*cmd, "LOG", options->Log.LogPath, "The sight log (TOML), or - for standard input")
      ->required();
  AddGpsSourceOptions(*cmd, options->Gps);
  AddOutputOptions(*cmd, options->Output, {OutputFormat::Text, OutputFormat::Json});
  cmd->add_option("--at", options->Log.At,
                  "Advance every line to this UT time (default: the last sight)")
      ->type_name("TIME");
  cmd->add_flag("--long-run", options->Log.LongRun,
                "Allow runs of more than 24 hours along the DR (sights, --at, gpsd's time)");
  // The range stops short of 100 percent, for which a normal error has no finite ellipse.
  AddNumberOption(
      *cmd, "--confidence", [options](double percent) { options->ConfidencePercent = percent; }, 50,
      99.9, "The ellipse's confidence, percent (default 95)", "PERCENT");
  CLI::Option* plot =
      AddPlotOption(*cmd, options->PlotPath, "The plotting sheet with the GPS track drawn");
  // CLI11 looks up an option excluded by name at once, so -o has to be added before this flag.
  cmd->add_flag("--watch", options->Watch,
                "Keep reading gpsd and check the fix each minute until Ctrl-C")
      ->excludes(plot)
      ->excludes("-o");
  cmd->callback([options] { RunGpsCheck(*options); });
}

}  // namespace sextaro::cli
