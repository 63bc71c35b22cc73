// A fix that solves for one altitude error common to every sight besides the
// position: an unknown index error or dip, or refraction out of the ordinary,
// moves every line the same way, toward or away from its body, and with the
// bodies spread round the horizon that can be told from a move of the ship.
#pragma once

#include <stdexcept>
#include <vector>

#include "almanac/Time.h"
#include "fix/DeadReckoning.h"
#include "fix/LeastSquaresFix.h"

namespace sextaro::fix {

struct BiasedFix {
  Position At;
  ErrorEllipse Ellipse;
  // Per sight: Ho - bias - Hc at the fix (run back).
  std::vector<double> ResidualsNm;
  double LargestResidualNm = 0;
  double BiasArcmin = 0;  // positive: every altitude read that much too high
  double BiasSigmaArcmin = 0;
  // The least bias that differs from zero at 95%, and whether this one does.
  double SignificantAboveArcmin = 0;
  bool Significant = false;
};

// Why no bias can be solved for: too few sights, or not spread.
class BiasRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A bias needs this many sights: with three the position and the bias
// fit them exactly, and nothing is left to say how well.
inline constexpr size_t kFewestBiasSights = 4;
// The bodies are spread round the horizon when no gap between their
// azimuths is wider than this: beyond it the bias's error grows fast
// (0.7 sigma at 180 deg for four sights, 1.7 at 240, 3.3 at 270), and a bias
// can hardly be told from a move toward the empty side.
inline constexpr double kWidestAzimuthGapDeg = 180.0;

// SolveWithBias
//   Given:    sights     four or more
//             track      the run between the sights and fixTime
//             fixTime    the time the lines are advanced to
//             start      the position to start from (the fix without a bias)
//   Returned: the position and the bias that fit the lines best
//   Notes:    Gauss-Newton on the intercepts r as in LeastSquaresFix, each
//             row with a 1 for the bias: r = u.dx + b, halved until the sum of
//             squares falls, until it moves less than 0.0001 NM. The
//             covariance is sigma^2 (A^T A)^-1 with sigma the larger of
//             kSightSigmaNm and the residuals' own spread (n - 3 degrees of
//             freedom). The bias differs from zero at 95% when it exceeds
//             1.96 of its sigma, or Student's t for n - 3 when sigma is the
//             residuals' own spread. Throws BiasRefused for fewer than
//             kFewestBiasSights sights, azimuths at the start with a gap
//             wider than kWidestAzimuthGapDeg, or no settled solution.
BiasedFix SolveWithBias(const std::vector<LineSight>& sights, const Track& track,
                        const almanac::Instant& fixTime, const Position& start);

// The widest gap between azimuths round the horizon, 0 to 360.
double WidestAzimuthGap(const std::vector<double>& azimuthsDeg);

// Student's t at 97.5% for `freedom` degrees of freedom (two-sided 95%).
double StudentT95(size_t freedom);

}  // namespace sextaro::fix
