// Every sight of a log worked as a navigator works it on paper, then the fix:
// the almanac at the sight's time, the altitude corrections, the DR run to
// the sight's time, Hc and Zn there and the intercept; the noon and Polaris
// latitudes where a sight gives one.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "almanac/Almanac.h"
#include "fix/AltitudeCorrections.h"
#include "fix/DeadReckoning.h"
#include "fix/DrPlot.h"
#include "fix/Intercept.h"
#include "fix/LeastSquaresFix.h"
#include "fix/SightRuns.h"

namespace sextaro::fix {

struct Observer {
  double HeightOfEyeM = 0;
  double IndexErrorArcmin = 0;  // positive on the arc
  double TemperatureC = 10;
  double PressureHpa = 1010;
};

struct SightEntry {
  almanac::Instant Time;
  almanac::Body Body;
  double HsDeg = 0;
  Limb ObservedLimb = Limb::Center;
  Horizon From = Horizon::Sea;
  double HorizonDistanceNm = 0;  // to the waterline, for Horizon::DipShort
  std::optional<Position> Dr;    // the DR written beside the sight, if any
  std::string Note;
};

struct WorkedSight {
  almanac::Place Place;
  CorrectedAltitude Altitude;
  Position Dr;            // the DR at the sight's time
  Intercept AtDr;         // Hc, Zn and the intercept worked from it
  bool Meridian = false;  // within kMeridianWindowDeg of the meridian
  bool Polaris = false;
  std::optional<double> LatitudeDeg;  // a noon sight's or Polaris' latitude
};

// A run of shots (SightRuns.h) worked to its one line at the middle time.
struct WorkedRun {
  std::vector<size_t> Shots;  // their places in the log
  RunFit Fit;
  double ComputedSlopeArcminPerMin = 0;  // Hc's rate at the DR at the middle time
  almanac::Place Place;                  // the body at the middle time
  Position Dr;                           // the DR at the middle time
  Intercept AtDr;                        // the fitted line's Ho, worked from there
};

// One line of the fix: a sight alone, or a run of shots.
struct FixLine {
  LineSight Sight;            // as the fix took it (see WorkedLog::FixTrack)
  size_t FirstSight = 0;      // the sight, or the run's first shot
  std::optional<size_t> Run;  // its place in WorkedLog::Runs
};

struct WorkedLog {
  std::vector<WorkedSight> Sights;
  std::vector<WorkedRun> Runs;
  // The fix's lines, in the order of the fix's per-line values.
  std::vector<FixLine> Lines;
  std::vector<size_t> LineOfSight;  // per sight, its line
  // The track the lines were fixed along: the DR's own; or, for a DR of
  // several courses or with DR marks, the DR at the fix's time held still,
  // each line carried to it from the DR of its own time (CarryLine).
  Track FixTrack;
  bool LinesCarried = false;
  DrPlot Plot;  // the DR with the sights' own DRs as marks
  Fix Result;
};

// Hc of the body at the plot's DR at `when`, degrees; `place` (if given)
// takes the body's place then.
double ComputedAltitudeDeg(const almanac::Body& body, const DrPlot& plot,
                           const almanac::Instant& when, almanac::Place* place = nullptr);

// A sight that cannot be worked; Index is its place in the log.
class SightRefused : public std::runtime_error {
 public:
  SightRefused(size_t index, const std::string& what) : std::runtime_error(what), Index(index) {}
  size_t Index;
};

// A log that cannot be worked as a whole: the time of the fix, or the DR's
// run between the times of the log.
class RunRefused : public std::runtime_error {
 public:
  enum class About { FixTime, Dr };
  RunRefused(About about, const std::string& what) : std::runtime_error(what), Of(about) {}
  About Of;
};

// A body is taken as below the horizon when its apparent altitude, or its
// altitude computed at the DR, is lower than this; the refraction formula
// holds no further.
inline constexpr double kLowestAltitudeDeg = -1.0;

// ObserveSight
//   Returned: the sight's place and corrected altitude, the parts of its
//             working that need no position
//   Notes:    Throws SightRefused (index 0) for an apparent altitude below
//             the horizon, or an Ho below kLowestAltitudeDeg.
WorkedSight ObserveSight(const Observer& observer, const SightEntry& sight);

// WorkSight
//   Given:    dr  the DR at the sight's time
//   Notes:    Throws SightRefused (index 0) for a sight below the horizon, or
//             whose Ho would be below kLowestAltitudeDeg.
WorkedSight WorkSight(const Observer& observer, const Position& dr, const SightEntry& sight);

// Lines carried further than this along the DR are dead reckoning rather
// than a running fix (and a time this far off is more often a typing
// slip): a sight this far from the DR's time, or a fix this far from a
// sight, is refused unless a long run is asked for.
inline constexpr double kLongestRunHours = 24;

struct FixRequest {
  std::optional<almanac::Instant> At;  // the time of the fix; the last sight's when none
  bool LongRun = false;                // allow runs beyond kLongestRunHours
  bool EachShot = false;               // every shot its own line, no runs
};

// WorkSights
//   Notes:    Runs of shots (FindRuns) each make one line, unless
//             request.EachShot. The sights' own DRs are marks of the plot.
//             Throws SightRefused naming the first sight that cannot be
//             worked, RunRefused for a fix time too far from the sights or a
//             DR whose rhumb line reaches a pole on the way.
WorkedLog WorkSights(const Observer& observer, const DrPlot& dr,
                     const std::vector<SightEntry>& sights, const FixRequest& request);

}  // namespace sextaro::fix
