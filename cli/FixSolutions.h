// The fix command's solutions beyond the plain fix from a DR: the fix found
// from the lines alone, and the fix with one altitude bias common to every
// sight. Each is worked first, then written as text and as JSON.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

#include "fix/CommonBias.h"
#include "fix/FixWithoutDr.h"
#include "fix/NoonSight.h"
#include "fix/SightWork.h"
#include "sightlog/SightLog.h"

namespace sextaro::cli {

struct FixSolution {
  fix::WorkedLog Working;
  // The log's DR; without one, the track through the best position found.
  fix::Track Dr;
  bool WithoutDr = false;
  bool DrSetAside = false;  // the log has a DR, and --no-dr set it aside
  // Without a DR, every position found, best first; from a DR, two lines'
  // two crossings, the nearer the DR first.
  std::vector<fix::FoundFix> Found;
  std::optional<fix::BiasedFix> Bias;
  // The noon sights: their places in the log and their passage.
  std::vector<std::pair<size_t, fix::NoonSight>> Noons;
};

// SolveLog
//   Notes:    Without a DR when the log's [dr] has no position or `noDr`;
//             with one, two lines that cross are looked at both crossings.
//             Throws what WorkSights throws; UsageError (--solve-bias) for a
//             bias that cannot be solved for; PartlyFailed when no position
//             is found from the lines alone.
FixSolution SolveLog(const sightlog::SightLog& log, const fix::FixRequest& request, bool noDr,
                     bool solveBias);

// The noon sights, the positions found without a DR and the fix with a
// bias, each a block of its own after the fix's.
void WriteSolutionText(std::ostream& out, const sightlog::SightLog& log,
                       const FixSolution& solution);

// The same into the JSON "fix" object: "noon_sights", "found_without_dr" or
// "crossings",
// and the bias's "bias_arcmin", "bias_sigma_arcmin", "bias_significant" and
// "with_bias".
void AddSolutionJson(nlohmann::ordered_json& fix, const FixSolution& solution);

// A sight's JSON worked from a position found without a DR: its DR fields
// are null (its Hc, Zn and intercept are from that position).
void DropDrJson(nlohmann::ordered_json& sight);

// Lines that admit more than one position: status 1, after the output.
void ThrowIfAmbiguous(const FixSolution& solution);

}  // namespace sextaro::cli
