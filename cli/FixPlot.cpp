#include "cli/FixPlot.h"

#include "fix/DeadReckoning.h"
#include "fix/Intercept.h"

namespace sextaro::cli {

// The lines as the fix took them, each from the DR of its own time along
// the track it was fixed on.
render::PlottedFix PlotOf(const sightlog::SightLog& log, const fix::WorkedLog& working) {
  render::PlottedFix plot;
  plot.Dr = working.FixTrack;
  plot.Result = working.Result;
  for (size_t k = 0; k < working.Lines.size(); ++k) {
    const fix::LineSight& s = working.Lines[k].Sight;
    const fix::Intercept i =
        fix::InterceptAt(fix::DeadReckon(working.FixTrack, s.Time), s.GhaDeg, s.DecDeg, s.HoDeg);
    plot.Lines.push_back({log.Sights[working.Lines[k].FirstSight].Body.Name, s.Time, i.ZnDeg,
                          i.InterceptNm, working.Result.Outlier[k]});
  }
  return plot;
}

}  // namespace sextaro::cli
