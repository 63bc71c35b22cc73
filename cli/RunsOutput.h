// The runs of shots of `sextaro-cli fix` as text and JSON, and the names of
// the fix's lines (a sight, or a run of them) in its messages.
#pragma once

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "fix/SightWork.h"
#include "sightlog/SightLog.h"

namespace sextaro::cli {

// "Run 1: Sun lower limb, sights 1 to 5".
std::string RunTitle(const sightlog::SightLog& log, const fix::WorkedLog& working, size_t run);

// "sight 3", or "run 1 (sights 1 to 5)".
std::string LineName(const fix::WorkedLog& working, size_t line);

// Each run: its shots, the shots' slope against the computed one, each
// shot's residual, the blunders left out and the run's line; nothing when
// there are no runs.
void WriteRunsText(std::ostream& out, const sightlog::SightLog& log, const fix::WorkedLog& working);

// The runs[] array of the JSON document.
nlohmann::ordered_json RunsJson(const sightlog::SightLog& log, const fix::WorkedLog& working);

// What is wrong with a run whose shots scatter too far to tell the blunder.
std::string ScatteredText(const fix::WorkedLog& working, size_t run);

}  // namespace sextaro::cli
