/*
 * Works a sight log into a fix and reports what else its lines can tell: noons, rival positions
 * and a shared altitude bias. SolveLog does the solving and fills one FixSolution; the text
 * writer, the JSON writer and the ambiguity check only read it. The Found list has two meanings,
 * told apart by WithoutDr: candidate positions from the lines alone, or, when a DR was used, the
 * two crossings with the one nearer the DR first. In the second case it holds either exactly two
 * entries or none, and the writers index it on that promise.
 */
#include "cli/FixSolutions.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "angles/AngleWriter.h"
#include "cli/FixText.h"
#include "cli/Run.h"
#include "cli/WrapWords.h"
#include "fix/DrPlot.h"

namespace sextaro::cli {

namespace {

using angles::ArcminText;
using angles::BearingText;

// The lines as the fix took them: each sight at its own time.
std::vector<fix::LineSight> LinesOf(const fix::WorkedLog& working) {
  std::vector<fix::LineSight> lines;
  lines.reserve(working.Lines.size());
  for (const fix::FixLine& line : working.Lines) lines.push_back(line.Sight);
  return lines;
}

// The verdict, the JSON's ambiguous flag and ThrowIfAmbiguous all rest on this count, so they
// agree on what is ambiguous.
size_t AdmittedCount(const FixSolution& s) {
  return static_cast<size_t>(std::count_if(s.Found.begin(), s.Found.end(), fix::Admitted));
}

// Two sights' two crossings, both fitting exactly.
bool TwoCrossings(const FixSolution& s) {
  // This counts sights, not lines: two runs of three shots make two lines but six sights, and get
  // the general wording instead. Two admitted positions also mean that Found has at least two
  // entries to index.
  return s.Working.Sights.size() == 2 && AdmittedCount(s) == 2;
}

// The two-space indent and the 78 columns of text make a line of 80.
void WriteWrapped(std::ostream& out, const std::string& text) {
  for (const std::string& line : WrapWords(text, 78)) out << "  " << line << '\n';
}

// The two-crossings case must be tested first, since it also has two admitted positions and would
// otherwise get the general message at the end. The other cases go by the admitted count: none
// means the lines disagree, one settles the position, and more leave the choice open.
std::string Verdict(const FixSolution& s) {
  const size_t admitted = AdmittedCount(s);
  if (TwoCrossings(s))
    return "two lines cross twice, " + NmText(fix::DistanceNm(s.Found[0].At, s.Found[1].At)) +
           " apart, and fit both crossings alike: the lines alone cannot choose between them "
           "(a DR or a third body can); the fix above is the first";
  if (admitted == 0)
    return "no position fits every line within " + NmText(fix::kDisagreeNm) +
           ": the fix above is the best, and the lines disagree";
  if (admitted == 1)
    return "the lines admit one position" +
           std::string(s.Found.size() > 1
                           ? " (the others leave residuals beyond " + NmText(fix::kDisagreeNm) + ")"
                           : "");
  return "the lines admit " + std::to_string(admitted) + " positions, every residual within " +
         NmText(fix::kDisagreeNm) +
         ": the fix above is the first; a DR or another body chooses between them";
}

// From a DR, the DR at the fix's time.
// The DR at the fix's time along the track the lines were fixed on (with
// legs or sights' own DRs, the DR at the fix's time held still).
fix::Position DrAtFix(const FixSolution& s) {
  return fix::DeadReckon(s.Working.FixTrack, s.Working.Result.Time);
}

// From a DR, two lines cross twice; the fix is the crossing nearer the DR.
void WriteCrossingsText(std::ostream& out, const FixSolution& s) {
  // Found[1] exists here because SolveLog empties the list in the DR case unless it holds exactly
  // two positions.
  out << "\nThe two lines cross twice, " + NmText(fix::DistanceNm(s.Found[0].At, s.Found[1].At)) +
             " apart; nearer the DR first:\n";
  for (size_t k = 0; k < s.Found.size(); ++k)
    out << "  " << k + 1 << "  " << PositionText(s.Found[k].At) << "   "
        << NmText(fix::DistanceNm(s.Found[k].At, DrAtFix(s))) << " from the DR\n";
}

void WriteFoundText(std::ostream& out, const FixSolution& s) {
  out << "\nFound from the lines alone" << (s.DrSetAside ? " (--no-dr)" : " (no DR)")
      << ", best first by rms residual:\n";
  for (size_t k = 0; k < s.Found.size(); ++k) {
    const fix::FoundFix& f = s.Found[k];
    // The number and its padding fill three columns up to 99, so that the positions line up: "1"
    // takes two spaces, "10" takes one.
    std::string line = std::to_string(k + 1) + (k + 1 < 10 ? "  " : " ") + PositionText(f.At) +
                       "   rms " + NmText(f.RmsResidualNm) + ", largest " +
                       NmText(f.LargestResidualNm);
    // The first position is the reference for the distances, so its own row leaves the distance
    // out.
    if (k) line += "; " + NmText(fix::DistanceNm(s.Found[0].At, f.At)) + " from 1";
    WriteWrapped(out, line);
  }
  WriteWrapped(out, Verdict(s));
}

void WriteBiasText(std::ostream& out, const FixSolution& s) {
  const fix::BiasedFix& b = *s.Bias;
  out << "\nWith one altitude bias common to every sight (--solve-bias)\n"
      << "  position     " << PositionText(b.At) << ", "
      << NmText(fix::DistanceNm(b.At, s.Working.Result.At)) << " from the fix above\n"
      << "  ellipse      " << NmText(b.Ellipse.MajorNm) << " by " << NmText(b.Ellipse.MinorNm)
      << ", major axis " << BearingText(b.Ellipse.OrientationDeg) << '\n';
  // The sign goes into words, high or low; a bias of exactly zero counts as high.
  const std::string sign = b.BiasArcmin >= 0 ? "high" : "low";
  const std::string text =
      ArcminText(b.BiasArcmin) + " ±" + angles::Tenths("%.1f'", b.BiasSigmaArcmin) +
      " (one sigma): every altitude reads " + sign + " by it; " +
      (b.Significant ? "it differs from zero at 95% (beyond " +
                           angles::Tenths("%.1f'", b.SignificantAboveArcmin) + ")"
                     : "it does not differ from zero at 95% (within " +
                           angles::Tenths("%.1f'", b.SignificantAboveArcmin) + ")");
  // The indent is as wide as the "bias" label with its padding, 15 columns, so continuation lines
  // start under the text and leave it 65 of the 80 columns.
  const std::string indent(15, ' ');
  bool first = true;
  for (const std::string& line : WrapWords(text, 80 - indent.size())) {
    out << (first ? "  bias         " : indent) << line << '\n';
    first = false;
  }
  // These are the residuals left after the bias was solved for, not those of the fix above.
  WriteResiduals(out, b.ResidualsNm);
  if (b.Significant)
    WriteWrapped(out,
                 "the sights share a bias: check the index error, the height of eye (dip) and "
                 "the refraction; the fix above leaves it in");
  else
    WriteWrapped(out, "no bias shows: the fix above stands");
}

// The number is the sight's place in the log counted from one. The DR supplies only the ship's
// course and speed here, and a ship at rest gets neither printed.
void WriteNoonText(std::ostream& out, const fix::SightEntry& sight, size_t number,
                   const fix::NoonSight& noon, const fix::Track& dr) {
  out << "\nNoon sight " << number << " (" << sight.Body.Name << ")";
  if (dr.SpeedKn > 0)
    out << ", the ship on " << BearingText(dr.CourseDeg) << " at " << dr.SpeedKn << " kn";
  out << '\n';
  // The sign tells the side of the passage and is printed as a word: -2.5 becomes "2.5 min
  // before". The rate's sign is treated the same way, as rises or falls.
  const double after = noon.GreatestAfterMinutes;
  const std::string closing = noon.MeridianRateArcminPerHour >= 0 ? "rises" : "falls";
  const std::string rate = angles::Tenths("%.1f'/h", std::fabs(noon.MeridianRateArcminPerHour));
  out << "  meridian passage   " << almanac::IsoText(noon.MeridianPassage)
      << " at the DR's longitude\n"
      << "  greatest altitude  " << almanac::IsoText(noon.GreatestAltitude) << '\n';
  const std::string why =
      angles::Tenths("%.1f", std::fabs(after)) + " min " + (after >= 0 ? "after" : "before") +
      " the passage: the meridian altitude " + closing + " " + rate + " (the ship's run north " +
      "or south and the declination's), and the greatest stands " +
      angles::Tenths("%.1f'", noon.GreatestAboveMeridianArcmin) + " above it";
  // The explanation hangs under the values, 21 columns in, which is the width of the "greatest
  // altitude" label with its padding.
  for (const std::string& line : WrapWords(why, 80 - 21))
    out << std::string(21, ' ') << line << '\n';
  out << "  latitude at noon   " << angles::LatText(noon.LatitudeAtNoonDeg)
      << " (the sight's latitude run to the passage)\n";
}

nlohmann::ordered_json EllipseJson(const fix::ErrorEllipse& e) {
  return {{"major_nm", e.MajorNm}, {"minor_nm", e.MinorNm}, {"orientation_deg", e.OrientationDeg}};
}

}  // namespace

// Solves in a fixed order, each step reading what the earlier ones stored: first the working and
// the DR that goes with it, then the noons, then the two crossings, and last the bias. Requests
// that the log cannot support throw UsageError, while lines with no common point throw
// PartlyFailed.
FixSolution SolveLog(const sightlog::SightLog& log, const fix::FixRequest& request, bool noDr,
                     bool solveBias) {
  FixSolution s;
  s.WithoutDr = noDr || !log.DrHasPosition;
  // A DR counts as set aside only if the log had one. With --no-dr on a log without a DR position,
  // WithoutDr is true but this stays false, and the text then says "(no DR)".
  s.DrSetAside = noDr && log.DrHasPosition;
  if (s.WithoutDr) {
    // The lines alone are searched along one course and speed.
    if (!log.Legs.empty())
      throw UsageError("--no-dr",
                       "a fix from the lines alone takes the [dr]'s one course and "
                       "speed: its [[leg]] entries need a DR position");
    // The search carries every line along one track, so a sight with a DR of its own is refused,
    // and the error points to that sight's place in the log.
    for (size_t k = 0; k < log.Sights.size(); ++k)
      if (log.Sights[k].Dr)
        throw UsageError(log.Places[k].Where,
                         "a sight's own DR needs a DR in [dr] too, or leave out --no-dr");
    try {
      fix::DrFreeWork work = fix::WorkSightsWithoutDr(log.Observer, log.Dr, log.Sights, request);
      s.Working = std::move(work.Working);
      // The noon step and the noon text read s.Dr. The log's own DR has no position or was set
      // aside, so the one returned by the search takes its place.
      s.Dr = work.FromFix;
      s.Found = std::move(work.Found);
    } catch (const fix::NoCommonPoint& e) {
      // The sights were read properly but yield no position, so this is reported as a partial
      // failure and not as wrong usage.
      throw PartlyFailed(e.what());
    }
  } else {
    s.Working = fix::WorkSights(log.Observer, fix::DrPlot(log.Dr, log.Legs), log.Sights, request);
    s.Dr = log.Dr;
  }
  // A run of shots across the meridian gives one noon, from its shot
  // nearest the run's middle time; the others would repeat it.
  std::vector<bool> repeats(log.Sights.size(), false);
  // Every shot of the run is marked as a repeat and then the nearest is cleared, so one shot per
  // run is left. With shots 80, 20 and 100 seconds from the middle time, the second is kept; on a
  // tie the earlier in the list stays, because the comparison is strict. A run must hold at least
  // one shot.
  for (const fix::WorkedRun& run : s.Working.Runs) {
    size_t nearest = run.Shots.front();
    for (size_t k : run.Shots) {
      repeats[k] = true;
      if (std::fabs(fix::HoursBetween(log.Sights[k].Time, run.Fit.Middle)) <
          std::fabs(fix::HoursBetween(log.Sights[nearest].Time, run.Fit.Middle)))
        nearest = k;
    }
    repeats[nearest] = false;
  }
  for (size_t k = 0; k < log.Sights.size(); ++k) {
    const fix::WorkedSight& w = s.Working.Sights[k];
    // A noon needs a sight that was worked as a meridian sight and gave a latitude. NoonOnTrack
    // may still return nothing, and the sight is then passed over.
    if (repeats[k] || !w.Meridian || !w.LatitudeDeg) continue;
    if (const std::optional<fix::NoonSight> noon =
            fix::NoonOnTrack(log.Sights[k].Body, s.Dr, log.Sights[k].Time, *w.LatitudeDeg))
      s.Noons.push_back({k, *noon});
  }
  // With a DR the fix is already chosen; this looks for the other crossing so that the reader can
  // see both. It applies only to two lines that made a fix.
  if (!s.WithoutDr && s.Working.Lines.size() == 2 &&
      s.Working.Result.Outcome == fix::FixOutcome::Fix) {
    s.Found = fix::FixesWithoutDr(LinesOf(s.Working), s.Working.FixTrack, s.Working.Result.Time);
    const fix::Position dr = DrAtFix(s);
    // Distances are taken from the DR run to the time of the fix, the same point that the writers
    // measure from, so the printed order matches the printed distances.
    std::stable_sort(s.Found.begin(), s.Found.end(), [&](const auto& a, const auto& b) {
      return fix::DistanceNm(a.At, dr) < fix::DistanceNm(b.At, dr);
    });
    // Anything but a pair is dropped, since the writers read Found[0] and Found[1] whenever the
    // list is not empty in the DR case.
    if (s.Found.size() != 2) s.Found.clear();
  }
  if (!solveBias) return s;
  const fix::Fix& f = s.Working.Result;
  // The bias solution starts from the fix's time and position, so without a fix there is nothing
  // to pass on.
  if (f.Outcome != fix::FixOutcome::Fix)
    throw UsageError("--solve-bias", "the lines make no fix to solve a bias from");
  try {
    s.Bias = fix::SolveWithBias(LinesOf(s.Working), s.Working.FixTrack, f.Time, f.At);
  } catch (const fix::BiasRefused& e) {
    throw UsageError("--solve-bias", e.what());
  }
  return s;
}

void WriteSolutionText(std::ostream& out, const sightlog::SightLog& log,
                       const FixSolution& solution) {
  for (const auto& [k, noon] : solution.Noons)
    WriteNoonText(out, log.Sights[k], k + 1, noon, solution.Dr);
  // At most one of these two sections appears, as WithoutDr decides how Found is to be read.
  if (solution.WithoutDr) WriteFoundText(out, solution);
  if (!solution.WithoutDr && !solution.Found.empty()) WriteCrossingsText(out, solution);
  if (solution.Bias) WriteBiasText(out, solution);
}

// Keys are added only for results that exist, so a reader of the JSON must expect them to be
// absent, not null. Sight numbers count from one, as in the text.
void AddSolutionJson(nlohmann::ordered_json& fix, const FixSolution& solution) {
  if (!solution.Noons.empty()) {
    nlohmann::ordered_json noons = nlohmann::ordered_json::array();
    for (const auto& [k, noon] : solution.Noons)
      noons.push_back({{"sight", k + 1},
                       {"meridian_passage", almanac::IsoText(noon.MeridianPassage)},
                       {"greatest_altitude", almanac::IsoText(noon.GreatestAltitude)},
                       {"greatest_after_passage_min", noon.GreatestAfterMinutes},
                       {"meridian_rate_arcmin_per_hour", noon.MeridianRateArcminPerHour},
                       {"greatest_above_meridian_arcmin", noon.GreatestAboveMeridianArcmin},
                       {"lat_at_noon_deg", noon.LatitudeAtNoonDeg}});
    fix["noon_sights"] = noons;
  }
  if (solution.WithoutDr) {
    nlohmann::ordered_json positions = nlohmann::ordered_json::array();
    // Found[0] is read only inside the loop, so an empty list gives an empty array. The first
    // entry's distance is measured from itself.
    for (const fix::FoundFix& f : solution.Found)
      positions.push_back({{"lat_deg", f.At.LatDeg},
                           {"lon_deg", f.At.LonDeg},
                           {"rms_residual_nm", f.RmsResidualNm},
                           {"largest_residual_nm", f.LargestResidualNm},
                           {"admitted", fix::Admitted(f)},
                           {"from_first_nm", fix::DistanceNm(solution.Found[0].At, f.At)}});
    fix["found_without_dr"] = {{"order", "rms_residual"},
                               {"dr_set_aside", solution.DrSetAside},
                               {"positions", positions},
                               {"admitted", AdmittedCount(solution)},
                               {"ambiguous", AdmittedCount(solution) > 1}};
  }
  if (!solution.WithoutDr && !solution.Found.empty()) {
    nlohmann::ordered_json positions = nlohmann::ordered_json::array();
    for (const fix::FoundFix& f : solution.Found)
      positions.push_back({{"lat_deg", f.At.LatDeg},
                           {"lon_deg", f.At.LonDeg},
                           {"from_dr_nm", fix::DistanceNm(f.At, DrAtFix(solution))}});
    fix["crossings"] = {
        {"order", "nearest_dr"},
        {"positions", positions},
        {"between_nm", fix::DistanceNm(solution.Found[0].At, solution.Found[1].At)}};
  }
  if (solution.Bias) {
    const fix::BiasedFix& b = *solution.Bias;
    fix["bias_arcmin"] = b.BiasArcmin;
    fix["bias_sigma_arcmin"] = b.BiasSigmaArcmin;
    fix["bias_significant"] = b.Significant;
    fix["bias_significant_above_arcmin"] = b.SignificantAboveArcmin;
    fix["with_bias"] = {{"lat_deg", b.At.LatDeg},
                        {"lon_deg", b.At.LonDeg},
                        {"ellipse", EllipseJson(b.Ellipse)},
                        {"residuals_nm", b.ResidualsNm},
                        {"largest_residual_nm", b.LargestResidualNm},
                        {"from_fix_nm", fix::DistanceNm(b.At, solution.Working.Result.At)}};
  }
}

// The keys are set to null and not erased, so the sight's object keeps the same fields with or
// without a DR.
void DropDrJson(nlohmann::ordered_json& sight) {
  sight["dr_lat_deg"] = nullptr;
  sight["dr_lon_deg"] = nullptr;
  sight["line_nearest_dr"] = nullptr;
}

// With a DR this does nothing, because the DR has already chosen between the crossings. It also
// lets a solution with no admitted position through: that is disagreement, which Verdict puts into
// words, not ambiguity.
void ThrowIfAmbiguous(const FixSolution& solution) {
  if (!solution.WithoutDr || AdmittedCount(solution) < 2) return;
  if (TwoCrossings(solution))
    throw PartlyFailed("two lines cross twice: the lines alone cannot choose the fix");
  throw PartlyFailed("the lines admit " + std::to_string(AdmittedCount(solution)) +
                     " positions: the lines alone cannot choose the fix");
}

}  // namespace sextaro::cli
