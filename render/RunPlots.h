// A small picture of each run of shots: the observed altitudes against time
// (the blunders left out drawn hollow), the line fitted to them and the
// computed altitude at the DR, whose gap from the line is the intercept.
#pragma once

// cairo.h names its context so; the drawing itself includes cairo.h.
typedef struct _cairo cairo_t;  // NOLINT(readability-identifier-naming): cairo's name

#include <string>
#include <vector>

namespace sextaro::render {

// Minutes from the run's middle time, and arc-minutes of altitude from the
// run's reference altitude.
struct RunPoint {
  double Minutes = 0;
  double Arcmin = 0;
};

struct PlottedRun {
  std::string Title;               // "Run 1: Sun lower limb, sights 1 to 5"
  double ReferenceAltDeg = 0;      // the fitted line at the middle time
  std::vector<RunPoint> Shots;     // each shot's Ho
  std::vector<bool> Rejected;      // per shot
  std::vector<RunPoint> Fitted;    // the fitted line, sampled
  std::vector<RunPoint> Computed;  // Hc at the DR, sampled
};

// Each run's panel, two to a row.
inline constexpr double kRunPanelWidthPt = 300;
inline constexpr double kRunPanelHeightPt = 220;
inline constexpr int kRunPanelsPerRow = 2;

struct RunPicture {
  double WidthPt = 0;
  double HeightPt = 0;
};
// The picture's size for this many runs (at least one).
RunPicture RunPictureSize(size_t runs);

// The panel's plotting box and the ranges it shows: every point of the run
// inside, with a margin, and the altitude's range at least 2' so that the
// scatter of a good run reads as such.
struct RunPanelAxes {
  double Left, Top, Right, Bottom;  // points within the panel
  double MinMinutes, MaxMinutes;
  double MinArcmin, MaxArcmin;
  double X(double minutes) const;
  double Y(double arcmin) const;
};
RunPanelAxes AxesOf(const PlottedRun& run);

// Draws the panels, from the origin.
void DrawRunPlots(cairo_t* cr, const std::vector<PlottedRun>& runs);

}  // namespace sextaro::render
