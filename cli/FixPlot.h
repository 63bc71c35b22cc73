// The plotting sheet's picture of a worked sight log.
#pragma once

#include "fix/SightWork.h"
#include "render/PlottingSheet.h"
#include "sightlog/SightLog.h"

namespace sextaro::cli {

render::PlottedFix PlotOf(const sightlog::SightLog& log, const fix::WorkedLog& working);

}  // namespace sextaro::cli
