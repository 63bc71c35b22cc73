/*
 * Presents the worked runs of a sight log, as indented text for a reader and as JSON for a
 * program. Both walk the same runs and look up the body in the log by the index of a run's first
 * shot. Indexes count from 0 in the data and from 1 in what is shown. The smaller functions name a
 * run, a line or a scattered run in the same words wherever they are used.
 */
#include "cli/RunsOutput.h"

#include <cmath>
#include <cstdio>

#include "almanac/Calendar.h"
#include "angles/AngleWriter.h"
#include "cli/WrapWords.h"

namespace sextaro::cli {
namespace {

using angles::BearingText;
using angles::DegMinText;

// "sights 6 to 10": a run's shots stand next to each other in the log.
std::string ShotsText(const fix::WorkedRun& run) {
  // Shots holds indexes into the log, so 5 to 9 is shown as sights 6 to 10. It must not be empty,
  // as front and back are read unchecked.
  return "sights " + std::to_string(run.Shots.front() + 1) + " to " +
         std::to_string(run.Shots.back() + 1);
}

// "+0.52'/min", never "-0.00'/min".
std::string SlopeText(double arcminPerMin) {
  char text[32];
  // Anything that would round to zero is made a plain 0 first: -0.004 prints as +0.00, while
  // -0.006 stays -0.01.
  std::snprintf(text, sizeof text, "%+.2f'/min",
                std::fabs(arcminPerMin) < 0.005 ? 0.0 : arcminPerMin);
  return text;
}

std::string LimbText(fix::Limb limb) {
  return limb == fix::Limb::Lower ? " lower limb" : limb == fix::Limb::Upper ? " upper limb" : "";
}

// "  residuals    +0.1 -0.2 +4.9' ...", wrapped under its first value.
void WriteShotResiduals(std::ostream& out, const fix::RunFit& fit) {
  std::string values;
  for (double r : fit.ResidualsArcmin)
    values += (values.empty() ? "" : " ") + angles::Tenths("%+.1f", r);
  // As wide as the "  residuals    " label, so later lines start under the first value; 65 columns
  // are left for the values. The minute sign is added once, after the last of them.
  const std::string indent(15, ' ');
  bool first = true;
  for (const std::string& line : WrapWords(values + "'", 80 - indent.size())) {
    out << (first ? "  residuals    " : indent) << line << '\n';
    first = false;
  }
}

}  // namespace

std::string RunTitle(const sightlog::SightLog& log, const fix::WorkedLog& working, size_t run) {
  // The body and limb are those of the first shot and stand for the whole run.
  const fix::WorkedRun& r = working.Runs[run];
  const fix::SightEntry& first = log.Sights[r.Shots.front()];
  return "Run " + std::to_string(run + 1) + ": " + first.Body.Name + LimbText(first.ObservedLimb) +
         ", " + ShotsText(r);
}

std::string LineName(const fix::WorkedLog& working, size_t line) {
  const fix::FixLine& l = working.Lines[line];
  // This asks whether the line has a run, not whether its index is 0: index 0 is a real run, shown
  // as "run 1". FirstSight is used only for a line without one.
  if (!l.Run) return "sight " + std::to_string(l.FirstSight + 1);
  return "run " + std::to_string(*l.Run + 1) + " (" + ShotsText(working.Runs[*l.Run]) + ")";
}

// Gives the sentence without a prefix or line breaks, so the caller can add and wrap them, as
// WriteRunsText does.
std::string ScatteredText(const fix::WorkedLog& working, size_t run) {
  const fix::WorkedRun& r = working.Runs[run];
  return "run " + std::to_string(run + 1) + " (" + ShotsText(r) + "): the shots scatter, fewer " +
         "than half of them within " + angles::Tenths("%.1f", fix::kBlunderArcmin) +
         "' of their line: no blunder can be told, all are kept";
}

void WriteRunsText(std::ostream& out, const sightlog::SightLog& log,
                   const fix::WorkedLog& working) {
  for (size_t r = 0; r < working.Runs.size(); ++r) {
    const fix::WorkedRun& run = working.Runs[r];
    out << '\n'
        << RunTitle(log, working, r) << '\n'
        << "  middle       " << almanac::IsoText(run.Fit.Middle) << '\n'
        << "  slope        " << SlopeText(run.Fit.ShotSlopeArcminPerMin) << " by the shots, "
        << SlopeText(run.ComputedSlopeArcminPerMin) << " computed at the DR\n";
    WriteShotResiduals(out, run.Fit);
    // Rejected and ResidualsArcmin run parallel to Shots: k is the place within the run, and
    // Shots[k] the sight's index in the log.
    for (size_t k = 0; k < run.Shots.size(); ++k)
      if (run.Fit.Rejected[k])
        out << "  blunder      sight " << run.Shots[k] + 1 << ", "
            << angles::Tenths("%+.1f", run.Fit.ResidualsArcmin[k]) << "' from the line (beyond "
            << angles::Tenths("%.1f", fix::kBlunderArcmin) << "'): left out\n";
    if (run.Fit.Scattered)
      for (const std::string& line : WrapWords("warning: " + ScatteredText(working, r), 78))
        out << "  " << line << '\n';
    const double nm = run.AtDr.InterceptNm;
    char intercept[48];
    // The word carries the sign, so the number is shown without it: -6 is "6.0 NM away". Zero
    // counts as toward.
    std::snprintf(intercept, sizeof intercept, "%.1f NM %s", std::fabs(nm),
                  nm >= 0 ? "toward" : "away");
    // A nautical mile of intercept is a minute of arc, hence the 60: with Hc 30° and 6 NM toward,
    // Ho is 30.1°. RunsJson derives ho_deg the same way, and the two must agree.
    out << "  Ho           " << DegMinText(run.AtDr.HcDeg + nm / 60) << " on the fitted line\n"
        << "  Hc           " << DegMinText(run.AtDr.HcDeg) << "   Zn "
        << BearingText(run.AtDr.ZnDeg) << '\n'
        << "  intercept    " << intercept << '\n';
  }
}

nlohmann::ordered_json RunsJson(const sightlog::SightLog& log, const fix::WorkedLog& working) {
  // Made an array from the start, so a log without runs gives [] and not null.
  nlohmann::ordered_json runs = nlohmann::ordered_json::array();
  for (const fix::WorkedRun& run : working.Runs) {
    std::vector<size_t> numbers;
    // Numbered from 1, to match the text output.
    for (size_t k : run.Shots) numbers.push_back(k + 1);
    // The list of name and value pairs becomes one object, its keys in this order. Values are not
    // rounded as in the text, and the intercept keeps its sign, negative for away. The entries of
    // residuals_arcmin and rejected follow the order of shots.
    runs.push_back({{"body", log.Sights[run.Shots.front()].Body.Name},
                    {"shots", numbers},
                    {"middle_time", almanac::IsoText(run.Fit.Middle)},
                    {"slope_arcmin_per_min", run.Fit.ShotSlopeArcminPerMin},
                    {"computed_slope_arcmin_per_min", run.ComputedSlopeArcminPerMin},
                    {"residuals_arcmin", run.Fit.ResidualsArcmin},
                    {"rejected", run.Fit.Rejected},
                    {"scattered", run.Fit.Scattered},
                    {"blunder_limit_arcmin", fix::kBlunderArcmin},
                    {"ho_deg", run.AtDr.HcDeg + run.AtDr.InterceptNm / 60},
                    {"dr_lat_deg", run.Dr.LatDeg},
                    {"dr_lon_deg", run.Dr.LonDeg},
                    {"hc_deg", run.AtDr.HcDeg},
                    {"zn_deg", run.AtDr.ZnDeg},
                    {"intercept_nm", run.AtDr.InterceptNm}});
  }
  return runs;
}

}  // namespace sextaro::cli
