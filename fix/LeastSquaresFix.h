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

struct Fix {
  Position At;
  almanac::Instant Time;
  std::optional<ErrorEllipse> Ellipse;  // none for a single line of position
  std::vector<double> ResidualsNm;      // Ho - Hc at the fix (run back), per sight
  std::vector<bool> Outlier;            // per sight
  double CrossingAngleDeg = 0;          // the widest angle at which two lines cross, 0 to 90
  bool Weak = false;                    // the lines cross at too fine an angle
};

// The sights' own error, taken as the least spread of a residual when the
// sights cannot show their own: a careful sextant altitude at sea.
inline constexpr double kSightSigmaNm = 1.0;
// Lines that cross at less than this give a fix that slides along them.
inline constexpr double kWeakCrossingDeg = 30.0;

// LeastSquaresFix
//   Given:    sights     at least one
//             track      the DR track the sights were taken along
//             fixTime    the time the lines are advanced to
//   Returned: the fix
//   Notes:    Gauss-Newton on the intercepts: at the trial fix, each sight is
//             worked from the trial fix run back along the track to the
//             sight's time, and the trial moves by the least-squares
//             solution of the intercepts along their azimuths, until it moves
//             less than 0.00001 NM. It starts at the DR, so its first step is
//             the navigator's plot of intercepts from the DR. One sight: the
//             point on its line nearest the DR. The ellipse is the
//             covariance sigma^2 (A^T A)^-1 with sigma the larger of
//             kSightSigmaNm and the residuals' own spread (n > 2). With four or
//             more sights, a sight is an outlier when its externally
//             studentised residual exceeds 3: its miss from the fix of the
//             others, against their spread (at least kSightSigmaNm).
Fix LeastSquaresFix(const std::vector<LineSight>& sights, const Track& track,
                    const almanac::Instant& fixTime);

// The widest crossing angle of lines perpendicular to these azimuths, 0 to 90.
double WidestCrossing(const std::vector<double>& azimuthsDeg);

}  // namespace sextaro::fix
