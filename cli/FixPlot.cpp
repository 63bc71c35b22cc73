#include "cli/FixPlot.h"

namespace sextaro::cli {

render::PlottedFix PlotOf(const sightlog::SightLog& log, const fix::WorkedLog& working) {
  render::PlottedFix plot;
  plot.Dr = log.Dr;
  plot.Result = working.Result;
  for (size_t k = 0; k < log.Sights.size(); ++k) {
    const fix::WorkedSight& w = working.Sights[k];
    plot.Lines.push_back({log.Sights[k].Body.Name, log.Sights[k].Time, w.AtDr.ZnDeg,
                          w.AtDr.InterceptNm, working.Result.Outlier[k]});
  }
  return plot;
}

}  // namespace sextaro::cli
