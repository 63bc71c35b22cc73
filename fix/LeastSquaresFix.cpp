#include "fix/LeastSquaresFix.h"

#include <algorithm>
#include <cmath>

#include "angles/AngleMath.h"
#include "fix/LinesAtTrial.h"

namespace sextaro::fix {

namespace {

using angles::ToRad;

// Lines closer to parallel than this (the determinant of the normal matrix)
// have no crossing to solve for.
constexpr double kParallelDeterminant = 1e-10;

using Linearised = LinesAtTrial;

Linearised Linearise(const Position& trial, const std::vector<LineSight>& sights,
                     const Track& track, const almanac::Instant& fixTime) {
  return WorkLinesFrom(trial, sights, track, fixTime, true);
}

// The normal matrix A^T A of the rows.
struct Normal {
  double Nn = 0, Ne = 0, Ee = 0;
  double Det() const { return Nn * Ee - Ne * Ne; }
};

Normal NormalOf(const std::vector<Offset>& rows) {
  Normal m;
  for (const Offset& u : rows) {
    m.Nn += u.NorthNm * u.NorthNm;
    m.Ne += u.NorthNm * u.EastNm;
    m.Ee += u.EastNm * u.EastNm;
  }
  return m;
}

// The step that best moves every line through the trial: (A^T A)^-1 A^T r.
Offset LeastSquaresStep(const Linearised& l) {
  const Normal m = NormalOf(l.Rows);
  double bn = 0, be = 0;
  for (size_t k = 0; k < l.Rows.size(); ++k) {
    bn += l.Rows[k].NorthNm * l.ResidualsNm[k];
    be += l.Rows[k].EastNm * l.ResidualsNm[k];
  }
  const double det = m.Det();
  return {(m.Ee * bn - m.Ne * be) / det, (m.Nn * be - m.Ne * bn) / det};
}

// Along line k's gradient by its intercept: its point nearest the trial.
Offset StepToLine(const Linearised& l, size_t k) {
  const Offset& u = l.Rows[k];
  const double scale = l.ResidualsNm[k] / (u.NorthNm * u.NorthNm + u.EastNm * u.EastNm);
  return {u.NorthNm * scale, u.EastNm * scale};
}

double SumOfSquares(const Linearised& l) {
  return fix::SumOfSquares(l.ResidualsNm);
}

double LengthNm(const Offset& o) {
  return std::hypot(o.NorthNm, o.EastNm);
}

struct Settled {
  Position At;
  Linearised Lines;
  bool Converged = false;
};

// Gauss-Newton from `start` with the step of `stepOf`, each step halved until
// the sum of squares falls: it cannot run away on lines that barely cross.
template <typename StepOf>
Settled Iterate(const Position& start, const std::vector<LineSight>& sights, const Track& track,
                const almanac::Instant& fixTime, StepOf stepOf) {
  Settled s{start, Linearise(start, sights, track, fixTime), false};
  double cost = SumOfSquares(s.Lines);
  for (int k = 0; k < kMaxIterations && std::isfinite(cost); ++k) {
    const Offset step = stepOf(s.Lines);
    // No step at all: the intercepts do not move with the trial (a run back
    // held at a pole), or the lines are parallel there.
    if (!std::isfinite(LengthNm(step))) return s;
    if (!(LengthNm(step) < kConvergedNm)) {
      double scale = 1;
      bool fell = false;
      for (int h = 0; h < kMaxHalvings && !fell; ++h, scale /= 2) {
        const Position trial = GreatCircleStep(s.At, {step.NorthNm * scale, step.EastNm * scale});
        const double trialCost = SumOfSquares(WorkLinesFrom(trial, sights, track, fixTime, false));
        if (trialCost < cost) {
          s.At = trial;
          s.Lines = Linearise(trial, sights, track, fixTime);
          cost = trialCost;
          fell = true;
        }
      }
      if (fell) continue;
      // No step lowers the sum: settled only when the step was a rounding.
      s.Converged = LengthNm(step) < 100 * kConvergedNm;
      return s;
    }
    s.Converged = true;
    return s;
  }
  return s;
}

ErrorEllipse EllipseOf(const Normal& m, double sigmaNm) {
  const double det = m.Det();
  // The covariance, sigma^2 times the inverse of the normal matrix.
  const double s2 = sigmaNm * sigmaNm;
  return EllipseOfCovariance(s2 * m.Ee / det, s2 * m.Nn / det, -s2 * m.Ne / det);
}

// Each sight against the fix the others give (its deleted residual
// r / (1 - h), h its leverage u^T (A^T A)^-1 u), in units of the others' own
// spread, no finer than kSightSigmaNm: beyond 3, it stands far out.
std::vector<bool> OutliersOf(const Linearised& l) {
  const size_t n = l.ResidualsNm.size();
  std::vector<bool> flags(n, false);
  if (n < 4) return flags;
  const Normal m = NormalOf(l.Rows);
  const double det = m.Det();
  double sumSquares = 0;
  for (double r : l.ResidualsNm) sumSquares += r * r;
  for (size_t k = 0; k < n; ++k) {
    const double un = l.Rows[k].NorthNm;
    const double ue = l.Rows[k].EastNm;
    const double leverage = (m.Ee * un * un - 2 * m.Ne * un * ue + m.Nn * ue * ue) / det;
    const double r = l.ResidualsNm[k];
    const double othersVariance =
        (sumSquares - r * r / (1 - leverage)) / static_cast<double>(n - 3);
    const double sigma = std::max(kSightSigmaNm, std::sqrt(std::max(0.0, othersVariance)));
    flags[k] = std::fabs(r) / (sigma * std::sqrt(1 - leverage)) > 3;
  }
  return flags;
}

}  // namespace

double WidestCrossing(const std::vector<double>& azimuthsDeg) {
  // A line's direction is its azimuth on the half circle; the widest
  // crossing is the pair farthest apart there, so each direction looks for
  // the one nearest 90 deg on.
  std::vector<double> half;
  half.reserve(2 * azimuthsDeg.size());
  for (double zn : azimuthsDeg) {
    double d = std::fmod(zn, 180.0);
    if (d < 0) d += 180;
    half.push_back(d);
  }
  std::sort(half.begin(), half.end());
  const size_t n = half.size();
  for (size_t k = 0; k < n; ++k) half.push_back(half[k] + 180);
  double widest = 0;
  for (size_t k = 0; k < n; ++k) {
    const auto near = std::lower_bound(half.begin(), half.end(), half[k] + 90);
    for (auto it : {near, near - 1}) {
      if (it < half.begin() || it >= half.end()) continue;
      const double d = std::fabs(*it - half[k]);
      widest = std::max(widest, std::min(d, 180.0 - d));
    }
  }
  return widest;
}

Fix LeastSquaresFix(const std::vector<LineSight>& sights, const Track& track,
                    const almanac::Instant& fixTime) {
  Fix fix;
  fix.Time = fixTime;
  const Position drAtFix = DeadReckon(track, fixTime);
  const Linearised fromDr = Linearise(drAtFix, sights, track, fixTime);
  fix.CrossingAngleDeg = WidestCrossing(fromDr.ZnDeg);

  // Each line's point nearest the DR: the foot of its intercept from the DR
  // at the sight's time (on the circle of position: the great circle
  // toward the body changes the zenith distance by just its length),
  // advanced along the run to the fix's time.
  fix.NearestToDr.reserve(sights.size());
  for (size_t k = 0; k < sights.size(); ++k) {
    const double runNm = track.SpeedKn * HoursBetween(sights[k].Time, fixTime);
    const Position dr = AlongRhumb(drAtFix, track.CourseDeg, -runNm);
    const double zn = ToRad(fromDr.ZnDeg[k]), r = fromDr.ResidualsNm[k];
    const Position foot = GreatCircleStep(dr, {r * std::cos(zn), r * std::sin(zn)});
    fix.NearestToDr.push_back(AlongRhumb(foot, track.CourseDeg, runNm));
  }

  fix.At = drAtFix;
  fix.ResidualsNm = fromDr.ResidualsNm;
  fix.Outlier.assign(sights.size(), false);
  const bool crossing = sights.size() > 1 && fix.CrossingAngleDeg >= kNoFixCrossingDeg &&
                        NormalOf(fromDr.Rows).Det() > kParallelDeterminant;
  if (sights.size() > 1 && !crossing) {
    fix.Outcome = FixOutcome::NoCrossing;
    return fix;
  }
  const Settled s = crossing ? Iterate(drAtFix, sights, track, fixTime, LeastSquaresStep)
                             : Iterate(drAtFix, sights, track, fixTime,
                                       [](const Linearised& l) { return StepToLine(l, 0); });
  if (!s.Converged) {
    fix.Outcome = FixOutcome::NotConverged;
    return fix;
  }
  for (const LineSight& sight : sights)
    if (RhumbReachesPole(s.At, track.CourseDeg,
                         -track.SpeedKn * HoursBetween(sight.Time, fixTime))) {
      fix.Outcome = FixOutcome::RunCrossesPole;
      return fix;
    }
  fix.Outcome = crossing ? FixOutcome::Fix : FixOutcome::OneLine;
  fix.At = s.At;
  fix.ResidualsNm = s.Lines.ResidualsNm;
  for (double r : fix.ResidualsNm)
    fix.LargestResidualNm = std::max(fix.LargestResidualNm, std::fabs(r));
  if (!crossing) return fix;
  fix.CrossingAngleDeg = WidestCrossing(s.Lines.ZnDeg);
  fix.Weak = fix.CrossingAngleDeg < kWeakCrossingDeg;
  fix.Disagree = fix.LargestResidualNm > kDisagreeNm;
  fix.Outlier = OutliersOf(s.Lines);
  double sigma = kSightSigmaNm;
  if (sights.size() > 2)
    sigma =
        std::max(sigma, std::sqrt(SumOfSquares(s.Lines) / static_cast<double>(sights.size() - 2)));
  fix.Ellipse = EllipseOf(NormalOf(s.Lines.Rows), sigma);
  return fix;
}

}  // namespace sextaro::fix
