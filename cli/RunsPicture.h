// The picture of --plot-runs: a panel for each run of shots of the log.
#pragma once

#include <memory>
#include <string>

#include "cli/OutputFile.h"
#include "fix/SightWork.h"
#include "sightlog/SightLog.h"

namespace sextaro::cli {

// The picture drawn into its temporary file, for WriteOutput to put in
// place. A log without a run is a usage error: there is nothing to draw.
std::unique_ptr<OutputFile> DrawRuns(const std::string& path, const sightlog::SightLog& log,
                                     const fix::WorkedLog& working);

}  // namespace sextaro::cli
