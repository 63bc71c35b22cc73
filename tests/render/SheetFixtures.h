// Crowded plotting sheets.
#pragma once

#include <optional>
#include <vector>

#include "almanac/Time.h"
#include "render/PlottingSheet.h"

namespace sextaro::render::testing {

inline almanac::Instant At(const char* time) {
  return almanac::InstantOf(almanac::ParseTime(time));
}

// Name labels the test traces and becomes part of PlottingSheetTest's PNG file name, so it must be
// unique and fit for a file name.
struct Sheet {
  const char* Name;
  PlottedFix Plot;
};

// Gathers a sheet's inputs into one plot without working a fix: outcome, position and ellipse are
// taken as given, so the caller must keep them consistent with the lines. GpsTrack stays empty
// unless the caller fills it afterwards.
inline PlottedFix FixOf(fix::Track dr, fix::Position at, const char* time,
                        std::vector<PlottedLine> lines, std::optional<fix::ErrorEllipse> ellipse,
                        fix::FixOutcome outcome = fix::FixOutcome::Fix) {
  PlottedFix plot;
  plot.Dr = dr;
  plot.Result.Outcome = outcome;
  // Needed even when there is no fix, since PlottingSheetLayoutTest expects this position inside
  // the frame on every sheet.
  plot.Result.At = at;
  plot.Result.Time = At(time);
  plot.Result.Ellipse = ellipse;
  plot.Lines = std::move(lines);
  return plot;
}

// Sheets crowded where labels meet: a Polaris run whose DRs lie a third of a
// mile apart and whose Polaris and Sirius lines all but coincide; a round of
// six stars in eight minutes with one far out; a Sun-run-Sun fix; a single
// line; lines that make no fix.
inline std::vector<Sheet> CrowdedSheets() {
  // At 5 knots, the four minutes between sights make 0.33 miles. Polaris 3.06 away from north and
  // Sirius 2.96 toward south both put their lines about 3 miles south of the DR.
  const fix::Track polarisDr{{36.55, -20.3122}, At("2026-03-20T20:10:00Z"), 90, 5};
  const fix::Track roundDr{{41.1667, -70.25}, At("2026-12-30T22:30:00Z"), 235, 12};
  // From 13:30 to 19:45 at 6.5 knots is about 40.6 miles, against 1.6 miles for the round of six
  // (8 minutes at 12 knots).
  const fix::Track sunDr{{41.0833, -70.3333}, At("2026-12-30T13:30:00Z"), 235, 6.5};
  // With no speed the DR stays in one place, whatever the time of the sight or fix.
  const fix::Track still{{41.1667, -70.25}, At("2026-12-30T22:40:00Z"), 0, 0};
  // The GPS agreeing with a fix: its track runs in to the fix's own mark.
  PlottedFix withGps = FixOf(still, {41.0833, -70.3333}, "2026-12-30T22:40:00Z",
                             {{"Kochab", At("2026-12-30T22:40:00Z"), 15, 4.2},
                              {"Hamal", At("2026-12-30T22:40:00Z"), 100, 3.1},
                              {"Enif", At("2026-12-30T22:40:00Z"), 230, 5.0}},
                             fix::ErrorEllipse{0.9, 0.8, 46});
  // The last point equals the fix's position, so the two marks fall together. This is the one
  // sheet with a track, and so the one that covers the GPS mark and label.
  withGps.GpsTrack = {{41.05, -70.30}, {41.07, -70.32}, {41.0833, -70.3333}};
  // Order counts: PlottingSheetLayoutTest takes the first sheet by index. The last two carry no
  // ellipse, and the two Deneb lines of "no fix" differ by only 0.2° in azimuth, so they run
  // almost parallel.
  return {
      {"gps at the fix", withGps},
      {"polaris run", FixOf(polarisDr, {36.50009, -20.23687}, "2026-03-20T20:18:00Z",
                            {{"Polaris", At("2026-03-20T20:10:00Z"), 359.37, -3.06},
                             {"Sirius", At("2026-03-20T20:14:00Z"), 179.99, 2.96},
                             {"Regulus", At("2026-03-20T20:18:00Z"), 105.74, 3.67}},
                            fix::ErrorEllipse{1.07, 0.68, 77.3})},
      {"round of six", FixOf(roundDr, {41.11, -70.40}, "2026-12-30T22:38:00Z",
                             {{"Kochab", At("2026-12-30T22:30:00Z"), 20, 2.1},
                              {"Hamal", At("2026-12-30T22:32:00Z"), 100, -1.5},
                              {"Enif", At("2026-12-30T22:34:00Z"), 225, 0.8},
                              {"Vega", At("2026-12-30T22:35:00Z"), 300, 3.1},
                              {"Capella", At("2026-12-30T22:37:00Z"), 60, -2.2},
                              {"Deneb", At("2026-12-30T22:38:00Z"), 310, 9.5, true}},
                             fix::ErrorEllipse{1.5, 0.9, 40})},
      {"sun run sun", FixOf(sunDr, {40.60, -71.15}, "2026-12-30T19:45:00Z",
                            {{"Sun", At("2026-12-30T13:30:00Z"), 140, 4},
                             {"Sun", At("2026-12-30T16:47:00Z"), 190, -6},
                             {"Sun", At("2026-12-30T19:45:00Z"), 232, 5}},
                            fix::ErrorEllipse{2.2, 1.1, 120})},
      {"one line", FixOf(still, {41.20, -70.26}, "2026-12-30T22:40:00Z",
                         {{"Capella", At("2026-12-30T22:40:00Z"), 60, 2.4}}, std::nullopt,
                         fix::FixOutcome::OneLine)},
      {"no fix", FixOf(still, {41.1667, -70.25}, "2026-12-30T22:41:00Z",
                       {{"Deneb", At("2026-12-30T22:40:00Z"), 300, 1.2},
                        {"Deneb", At("2026-12-30T22:41:00Z"), 300.2, 1.0}},
                       std::nullopt, fix::FixOutcome::NoCrossing)},
  };
}

}  // namespace sextaro::render::testing
