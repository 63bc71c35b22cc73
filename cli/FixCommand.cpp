// sextaro-cli fix: a sight log worked from the sextant readings to a fix, each
// step shown as on paper, with a plotting sheet on request.
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "almanac/Time.h"
#include "cli/Commands.h"
#include "cli/InputFile.h"
#include "cli/JsonWriter.h"
#include "cli/Options.h"
#include "cli/Output.h"
#include "cli/PictureModule.h"
#include "cli/Run.h"
#include "cli/SightLog.h"
#include "console/Stops.h"
#include "degmin/DegMin.h"
#include "fix/SightWork.h"
#include "fix/TableMethod.h"
#include "render/PlottingSheet.h"

namespace sextaro::cli {
namespace {

using degmin::ArcminText;
using degmin::BearingText;
using degmin::DegMinText;
using degmin::HourAngleText;
using degmin::LatText;
using degmin::LonText;

struct FixOptions {
  std::string LogPath;
  OutputOptions Output;
  std::string At;
  std::string PlotPath;
  std::string Method = "direct";
};

// The HO-214 reduction of each sight from its assumed position, or the
// core's reason why the table cannot be entered for it.
struct TableWork {
  std::optional<fix::TableReduction> Reduction;
  std::string Failure;
};

TableWork ByTable(const fix::WorkedSight& w) {
  try {
    return {fix::ReduceByTable(w.Dr, w.Place.GhaDeg, w.Place.DecDeg, w.Altitude.HoDeg), ""};
  } catch (const FatalError& e) {
    return {std::nullopt, e.message};
  }
}

std::string NmText(double nm) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f NM", nm);
  return text;
}

std::string SignedNm(double nm) {
  return degmin::Tenths("%+.1f", nm);
}

std::string InterceptText(double nm) {
  char text[48];
  std::snprintf(text, sizeof text, "%.1f NM %s", std::fabs(nm), nm >= 0 ? "toward" : "away");
  return text;
}

void WriteSightText(std::ostream& out, size_t number, const fix::SightEntry& entry,
                    const fix::WorkedSight& w, const std::optional<TableWork>& table) {
  out << "Sight " << number << ": " << entry.Body.Name;
  if (entry.ObservedLimb == fix::Limb::Lower) out << " lower limb";
  if (entry.ObservedLimb == fix::Limb::Upper) out << " upper limb";
  out << "  " << almanac::IsoText(entry.Time) << '\n';
  if (!entry.Note.empty()) out << "  note         " << entry.Note << '\n';
  const fix::CorrectedAltitude& a = w.Altitude;
  out << "  Hs           " << DegMinText(entry.HsDeg) << '\n'
      << "  index        " << ArcminText(a.Index) << '\n'
      << "  dip          " << ArcminText(a.Dip) << '\n'
      << "  Ha           " << DegMinText(a.ApparentDeg) << '\n'
      << "  refraction   " << ArcminText(a.Refraction) << '\n';
  if (entry.ObservedLimb != fix::Limb::Center)
    out << "  SD           " << ArcminText(a.SemiDiameter) << '\n';
  if (a.Parallax != 0) out << "  parallax     " << ArcminText(a.Parallax) << '\n';
  out << "  Ho           " << DegMinText(a.HoDeg) << '\n'
      << "  GHA          " << HourAngleText(w.Place.GhaDeg, 3) << "   Dec "
      << LatText(w.Place.DecDeg) << '\n'
      << "  DR           " << LatText(w.Dr.LatDeg) << " " << LonText(w.Dr.LonDeg) << '\n'
      << "  LHA          " << HourAngleText(w.AtDr.LhaDeg, 3) << '\n'
      << "  Hc           " << DegMinText(w.AtDr.HcDeg) << "   Zn " << BearingText(w.AtDr.ZnDeg)
      << '\n'
      << "  intercept    " << InterceptText(w.AtDr.InterceptNm) << '\n';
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

void WriteFixText(std::ostream& out, const fix::Working& working, const fix::Track& dr) {
  const fix::Fix& f = working.TheFix;
  const size_t n = working.Sights.size();
  out << '\n';
  if (n == 1) {
    out << "Line of position at " << almanac::IsoText(f.Time)
        << ": the point on it nearest the DR\n";
  } else {
    out << "Fix at " << almanac::IsoText(f.Time) << " from " << n << " lines of position\n";
    if (dr.SpeedKn > 0)
      out << "  advanced     along " << BearingText(dr.CourseDeg) << " at " << dr.SpeedKn
          << " kn\n";
  }
  out << "  position     " << LatText(f.At.LatDeg) << " " << LonText(f.At.LonDeg) << '\n';
  if (f.Ellipse)
    out << "  ellipse      " << NmText(f.Ellipse->MajorNm) << " by " << NmText(f.Ellipse->MinorNm)
        << ", major axis " << BearingText(f.Ellipse->OrientationDeg) << '\n';
  if (n > 1) {
    out << "  residuals   ";
    for (double r : f.ResidualsNm) out << ' ' << SignedNm(r);
    out << " NM\n";
  }
  for (size_t k = 0; k < n; ++k)
    if (f.Outlier[k])
      out << "  sight " << k + 1 << " stands far out (" << SignedNm(f.ResidualsNm[k])
          << " NM): check it\n";
  if (f.Weak)
    out << "  the fix is weak: the lines cross at " << BearingText(f.CrossingAngleDeg).substr(1)
        << " at most\n";
}

nlohmann::ordered_json FixJson(const fix::Working& working) {
  const fix::Fix& f = working.TheFix;
  nlohmann::ordered_json fix = {
      {"time", almanac::IsoText(f.Time)}, {"lat_deg", f.At.LatDeg}, {"lon_deg", f.At.LonDeg}};
  if (f.Ellipse)
    fix["ellipse"] = {{"major_nm", f.Ellipse->MajorNm},
                      {"minor_nm", f.Ellipse->MinorNm},
                      {"orientation_deg", f.Ellipse->OrientationDeg}};
  else
    fix["ellipse"] = nullptr;
  fix["residuals_nm"] = f.ResidualsNm;
  fix["outliers"] = f.Outlier;
  fix["weak"] = f.Weak;
  fix["crossing_angle_deg"] = f.CrossingAngleDeg;
  return fix;
}

void WriteJson(std::ostream& out, const SightLog& log, const fix::Working& working,
               const std::vector<TableWork>& tables) {
  nlohmann::ordered_json sights = nlohmann::ordered_json::array();
  for (size_t k = 0; k < log.Sights.size(); ++k) {
    const fix::SightEntry& e = log.Sights[k];
    const fix::WorkedSight& w = working.Sights[k];
    nlohmann::ordered_json s = {{"body", e.Body.Name},
                                {"time", almanac::IsoText(e.Time)},
                                {"hs_deg", e.HsDeg},
                                {"ho_deg", w.Altitude.HoDeg},
                                {"index", w.Altitude.Index},
                                {"dip", w.Altitude.Dip},
                                {"refraction", w.Altitude.Refraction},
                                {"semi_diameter", w.Altitude.SemiDiameter},
                                {"parallax", w.Altitude.Parallax},
                                {"gha_deg", w.Place.GhaDeg},
                                {"dec_deg", w.Place.DecDeg},
                                {"dr_lat_deg", w.Dr.LatDeg},
                                {"dr_lon_deg", w.Dr.LonDeg},
                                {"hc_deg", w.AtDr.HcDeg},
                                {"zn_deg", w.AtDr.ZnDeg},
                                {"intercept_nm", w.AtDr.InterceptNm}};
    if (w.LatitudeDeg) s[w.Polaris ? "polaris_lat_deg" : "noon_lat_deg"] = *w.LatitudeDeg;
    if (!e.Note.empty()) s["note"] = e.Note;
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
    sights.push_back(s);
  }
  const nlohmann::ordered_json doc = {{"sights", sights}, {"fix", FixJson(working)}};
  WriteJsonDocument(out, doc);
}

render::PlottedFix PlotOf(const SightLog& log, const fix::Working& working) {
  render::PlottedFix plot;
  plot.Dr = log.Dr;
  plot.TheFix = working.TheFix;
  for (size_t k = 0; k < log.Sights.size(); ++k) {
    const fix::WorkedSight& w = working.Sights[k];
    plot.Lines.push_back({log.Sights[k].Body.Name, log.Sights[k].Time, w.AtDr.ZnDeg,
                          w.AtDr.InterceptNm, working.TheFix.Outlier[k]});
  }
  return plot;
}

void RunFix(const FixOptions& options) {
  SightLog log;
  try {
    const InputText input = ReadInput(options.LogPath);
    log = ReadSightLog(input.Text, input.Name);
  } catch (const SightLogError& e) {
    throw UsageError(e.Where, e.Problem);
  }
  std::optional<almanac::Instant> at;
  if (!options.At.empty()) {
    try {
      at = almanac::InstantOf(almanac::ParseTime(options.At));
    } catch (const almanac::TimeError& e) {
      throw UsageError("--at", e.What);
    }
  }
  fix::Working working;
  try {
    working = fix::WorkSights(log.Observer, log.Dr, log.Sights, at);
  } catch (const fix::SightRefused& e) {
    throw UsageError(log.Places[e.Index].Where, e.what());
  }

  std::vector<TableWork> tables;
  if (options.Method == "ho214")
    for (const fix::WorkedSight& w : working.Sights) tables.push_back(ByTable(w));

  std::unique_ptr<OutputFile> sheet;
  if (!options.PlotPath.empty()) {
    sheet = DrawPicture(options.PlotPath, [&](std::ostream& out, render::SurfaceKind kind) {
      Pictures().PlottingSheet(out, kind, PlotOf(log, working));
    });
  }
  WriteOutput(options.Output.Path, sheet.get(), [&](std::ostream& out) {
    if (options.Output.Format == OutputFormat::Json) {
      WriteJson(out, log, working, tables);
      return;
    }
    for (size_t k = 0; k < log.Sights.size(); ++k) {
      if (k) out << '\n';
      WriteSightText(out, k + 1, log.Sights[k], working.Sights[k],
                     tables.empty() ? std::nullopt : std::optional<TableWork>(tables[k]));
    }
    WriteFixText(out, working, log.Dr);
  });
}

}  // namespace

void AddFixCommand(CLI::App& app) {
  CLI::App* cmd = AddCommand(
      app, "fix", "A fix from a sight log: every correction, Hc, Zn and the intercept",
      {"sextaro-cli fix sights.toml", "sextaro-cli fix sights.toml --method ho214 --plot sheet.pdf",
       "sextaro-cli fix sights.toml --at 2026-12-30T18:00Z --format json"},
      "The log is a TOML file with [observer], [dr] and one [[sight]] per sight.");
  auto options = std::make_shared<FixOptions>();
  AddInputOption(*cmd, "LOG", options->LogPath, "The sight log (TOML), or - for standard input")
      ->required();
  AddOutputOptions(*cmd, options->Output, {OutputFormat::Text, OutputFormat::Json});
  cmd->add_option("--at", options->At,
                  "Advance every line to this UT time (default: the last sight)")
      ->type_name("TIME");
  AddChoiceOption(*cmd, "--method", options->Method, {"direct", "ho214"},
                  "direct (Hc and Zn solved at the DR, the default), or ho214 to show the "
                  "table method from its assumed position beside it");
  AddPlotOption(*cmd, options->PlotPath, "The plotting sheet (.pdf, .svg or .png)");
  cmd->callback([options] { RunFix(*options); });
}

}  // namespace sextaro::cli
