#include "fix/LeastSquaresFix.h"

#include <algorithm>
#include <cmath>

#include "fix/Intercept.h"

namespace sextaro::fix {

namespace {

constexpr double kDegPerRad = 57.29577951308232;
constexpr int kMaxIterations = 50;
constexpr double kConvergedNm = 1e-5;
// Lines closer to parallel than this (the determinant of the normal matrix)
// have no crossing to solve for.
constexpr double kParallelDeterminant = 1e-10;

// Each sight worked from a trial fix run back to the sight's time.
struct Linearised {
  std::vector<double> ResidualsNm;
  std::vector<double> ZnDeg;
};

Linearised WorkFrom(const Position& trial, const std::vector<LineSight>& sights, const Track& track,
                    const almanac::Instant& fixTime) {
  Linearised l;
  for (const LineSight& s : sights) {
    const double runBackNm = -track.SpeedKn * HoursBetween(s.Time, fixTime);
    const Position at = AlongRhumb(trial, track.CourseDeg, runBackNm);
    const Intercept i = InterceptAt(at, s.GhaDeg, s.DecDeg, s.HoDeg);
    l.ResidualsNm.push_back(i.InterceptNm);
    l.ZnDeg.push_back(i.ZnDeg);
  }
  return l;
}

// The normal matrix sum(u u^T) of the unit vectors toward the bodies.
struct Normal {
  double Nn = 0, Ne = 0, Ee = 0;
  double Det() const { return Nn * Ee - Ne * Ne; }
};

Normal NormalOf(const std::vector<double>& znDeg) {
  Normal m;
  for (double zn : znDeg) {
    const double n = std::cos(zn / kDegPerRad);
    const double e = std::sin(zn / kDegPerRad);
    m.Nn += n * n;
    m.Ne += n * e;
    m.Ee += e * e;
  }
  return m;
}

// The step that best moves every line through the trial: (A^T A)^-1 A^T r.
Offset LeastSquaresStep(const Linearised& l) {
  const Normal m = NormalOf(l.ZnDeg);
  double bn = 0, be = 0;
  for (size_t k = 0; k < l.ZnDeg.size(); ++k) {
    bn += std::cos(l.ZnDeg[k] / kDegPerRad) * l.ResidualsNm[k];
    be += std::sin(l.ZnDeg[k] / kDegPerRad) * l.ResidualsNm[k];
  }
  const double det = m.Det();
  return {(m.Ee * bn - m.Ne * be) / det, (m.Nn * be - m.Ne * bn) / det};
}

// Along the first line's azimuth by its intercept: its point nearest the trial.
Offset StepToLine(const Linearised& l) {
  return {l.ResidualsNm[0] * std::cos(l.ZnDeg[0] / kDegPerRad),
          l.ResidualsNm[0] * std::sin(l.ZnDeg[0] / kDegPerRad)};
}

ErrorEllipse EllipseOf(const Normal& m, double sigmaNm) {
  const double det = m.Det();
  // The covariance, sigma^2 times the inverse of the normal matrix.
  const double cNn = sigmaNm * sigmaNm * m.Ee / det;
  const double cEe = sigmaNm * sigmaNm * m.Nn / det;
  const double cNe = -sigmaNm * sigmaNm * m.Ne / det;
  const double mean = (cNn + cEe) / 2;
  const double half = std::hypot((cNn - cEe) / 2, cNe);
  ErrorEllipse e;
  e.MajorNm = std::sqrt(mean + half);
  e.MinorNm = std::sqrt(std::max(0.0, mean - half));
  // The major axis' bearing: half the angle of the covariance's principal direction.
  double bearing = 0.5 * std::atan2(2 * cNe, cNn - cEe) * kDegPerRad;
  if (bearing < 0) bearing += 180;
  e.OrientationDeg = bearing;
  return e;
}

// Each sight against the fix the others give (its deleted residual
// r / (1 - h), h its leverage u^T (A^T A)^-1 u), in units of the others' own
// spread, no finer than kSightSigmaNm: beyond 3, it stands far out.
std::vector<bool> OutliersOf(const Linearised& l) {
  const size_t n = l.ResidualsNm.size();
  std::vector<bool> flags(n, false);
  if (n < 4) return flags;
  const Normal m = NormalOf(l.ZnDeg);
  const double det = m.Det();
  double sumSquares = 0;
  for (double r : l.ResidualsNm) sumSquares += r * r;
  for (size_t k = 0; k < n; ++k) {
    const double un = std::cos(l.ZnDeg[k] / kDegPerRad);
    const double ue = std::sin(l.ZnDeg[k] / kDegPerRad);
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
  double widest = 0;
  for (size_t a = 0; a < azimuthsDeg.size(); ++a) {
    for (size_t b = a + 1; b < azimuthsDeg.size(); ++b) {
      const double d = std::fmod(std::fabs(azimuthsDeg[a] - azimuthsDeg[b]), 180.0);
      widest = std::max(widest, std::min(d, 180.0 - d));
    }
  }
  return widest;
}

Fix LeastSquaresFix(const std::vector<LineSight>& sights, const Track& track,
                    const almanac::Instant& fixTime) {
  Fix fix;
  fix.Time = fixTime;
  fix.At = DeadReckon(track, fixTime);
  Linearised l = WorkFrom(fix.At, sights, track, fixTime);
  const bool crossing = sights.size() > 1 && NormalOf(l.ZnDeg).Det() > kParallelDeterminant;
  for (int k = 0; k < kMaxIterations; ++k) {
    const Offset step = crossing ? LeastSquaresStep(l) : StepToLine(l);
    fix.At = PositionAt(fix.At, step);
    l = WorkFrom(fix.At, sights, track, fixTime);
    if (std::hypot(step.NorthNm, step.EastNm) < kConvergedNm) break;
  }
  fix.ResidualsNm = l.ResidualsNm;
  fix.CrossingAngleDeg = WidestCrossing(l.ZnDeg);
  fix.Weak = sights.size() > 1 && fix.CrossingAngleDeg < kWeakCrossingDeg;
  fix.Outlier = crossing ? OutliersOf(l) : std::vector<bool>(sights.size(), false);
  if (crossing) {
    double sigma = kSightSigmaNm;
    if (sights.size() > 2) {
      double sum = 0;
      for (double r : l.ResidualsNm) sum += r * r;
      sigma = std::max(sigma, std::sqrt(sum / static_cast<double>(sights.size() - 2)));
    }
    fix.Ellipse = EllipseOf(NormalOf(l.ZnDeg), sigma);
  }
  return fix;
}

}  // namespace sextaro::fix
