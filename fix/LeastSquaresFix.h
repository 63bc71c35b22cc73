// The fix from any number of sights taken along a dead-reckoning track: every
// line of position advanced along the run to one time (a running fix) and the
// position that fits them best by least squares, with its error ellipse, each
// sight's residual and the sights that stand far out.
#pragma once

#include <optional>
#include <vector>

#include "almanac/Time.h"
#include "fix/DeadReckoning.h"

namespace sextaro::fix {

// One sight as the fix needs it: when, where the body was, what was observed.
struct LineSight {
  almanac::Instant Time;
  double GhaDeg = 0;
  double DecDeg = 0;
  double HoDeg = 0;
};

// The one-sigma error ellipse of the fix.
struct ErrorEllipse {
  double MajorNm = 0;
  double MinorNm = 0;
  double OrientationDeg = 0;  // true bearing of the major axis, 0 to 180
};

// What the lines give.
enum class FixOutcome {
  Fix,             // lines that cross: the position that fits them best
  OneLine,         // a single line: its point nearest the DR
  NoCrossing,      // lines crossing at less than kNoFixCrossingDeg: no fix
  NotConverged,    // the iteration did not settle: no fix
  RunCrossesPole,  // the run between a sight and the fix crosses a pole: no fix
};

struct Fix {
  FixOutcome Outcome = FixOutcome::Fix;
  // The fix, or the single line's point nearest the DR; for the outcomes
  // without a fix, the DR at the fix's time.
  Position At;
  almanac::Instant Time;
  std::optional<ErrorEllipse> Ellipse;  // a fix of lines that cross only
  // Per sight: Ho - Hc at the fix (run back), or from the DR for the
  // outcomes without a fix.
  std::vector<double> ResidualsNm;
  // Per sight: the point of its line (advanced to the fix's time) nearest
  // the DR at that time.
  std::vector<Position> NearestToDr;
  std::vector<bool> Outlier;    // per sight
  double CrossingAngleDeg = 0;  // the widest angle at which two lines cross, 0 to 90
  bool Weak = false;            // a fix whose lines cross at less than kWeakCrossingDeg
  bool Disagree = false;        // a fix that leaves a residual over kDisagreeNm
  double LargestResidualNm = 0;

  bool HasFix() const { return Outcome == FixOutcome::Fix || Outcome == FixOutcome::OneLine; }
};

// The sights' own error, taken as the least spread of a residual when the
// sights cannot show their own: a careful sextant altitude at sea.
inline constexpr double kSightSigmaNm = 1.0;
// Lines that cross at less than this give a fix that slides along them.
inline constexpr double kWeakCrossingDeg = 30.0;
// Below this an error of 1' in a line moves the crossing more than 5.8 NM
// (1 / sin 10 deg): no fix is made, only the lines.
inline constexpr double kNoFixCrossingDeg = 10.0;
// A residual beyond this is more than any sextant sight misses by: the
// lines disagree (a wrong body, time, altitude or DR).
inline constexpr double kDisagreeNm = 5.0;

// LeastSquaresFix
//   Given:    sights     at least one
//             track      the DR track the sights were taken along
//             fixTime    the time the lines are advanced to
//   Returned: the fix, or why there is none
//   Notes:    Gauss-Newton on the intercepts: at the trial fix, each sight is
//             worked from the trial fix run back along the track to the
//             sight's time, and the trial moves along the great circle of
//             the least-squares solution of the intercepts along their
//             azimuths, halved until the sum of squares falls, until it
//             moves less than 0.0001 NM (at most 100 steps, or
//             NotConverged). It starts at the DR, so its first step is the
//             navigator's plot of intercepts from the DR, and it settles on
//             the crossing nearest it. One sight: the point on its line
//             nearest the DR. The ellipse is the covariance
//             sigma^2 (A^T A)^-1 with sigma the larger of kSightSigmaNm and
//             the residuals' own spread (n > 2). With four or more sights, a
//             sight is an outlier when its externally studentised residual
//             exceeds 3: its miss from the fix of the others, against their
//             spread (at least kSightSigmaNm).
Fix LeastSquaresFix(const std::vector<LineSight>& sights, const Track& track,
                    const almanac::Instant& fixTime);

// The widest crossing angle of lines perpendicular to these azimuths, 0 to
// 90: sorted on the half circle, each one's partner nearest 90 deg away.
double WidestCrossing(const std::vector<double>& azimuthsDeg);

}  // namespace sextaro::fix
