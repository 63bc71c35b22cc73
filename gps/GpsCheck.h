// The GPS checked against the sky: each sight's line of position worked from
// the GPS position (its intercept there is the GPS position's distance from
// the line), and the GPS position against the celestial fix and its error
// ellipse at a stated confidence.
#pragma once

#include "fix/DeadReckoning.h"
#include "fix/Intercept.h"
#include "fix/LeastSquaresFix.h"

namespace sextaro::gps {

// EllipseScale
//   Given:    confidence   the probability wanted, above 0 and below 1
//   Returned: k such that the one-sigma ellipse scaled by k holds that
//             share of the positions: the chi-square quantile with 2
//             degrees of freedom is -2 ln(1 - p), and k its square root
//             (2.448 for 95%; Bowditch, "Navigational errors").
double EllipseScale(double confidence);

// The sight's line of position against the GPS position.
struct LineCheck {
  fix::Position Gps;
  // Ho - Hc at the GPS position, NM: the GPS position's distance from the
  // line, positive when the line lies toward the body from it.
  double FromLineNm = 0;
};

LineCheck CheckLine(const fix::Position& gps, double ghaDeg, double decDeg, double hoDeg);

struct FixCheck {
  fix::Position Gps;
  double DistanceNm = 0;     // GPS position from the fix, great circle
  double BearingDeg = 0;     // of the GPS position from the fix, true
  double SigmaDistance = 0;  // the offset measured in the ellipse's sigmas (Mahalanobis)
  double ScaledMajorNm = 0;  // the semi-axes of the ellipse at the confidence
  double ScaledMinorNm = 0;
  bool Inside = false;  // within the ellipse at the confidence
};

// CheckFix
//   Given:    ellipse      the fix's one-sigma error ellipse
//             at           the fix
//             gps          the GPS position at the fix's time
//             confidence   as EllipseScale takes it
//   Notes:    The offset is taken on the local flat chart at the fix
//             (OffsetFrom), into the ellipse's axes; inside when its
//             squared Mahalanobis distance is at most EllipseScale^2.
FixCheck CheckFix(const fix::ErrorEllipse& ellipse, const fix::Position& at,
                  const fix::Position& gps, double confidence);

}  // namespace sextaro::gps
