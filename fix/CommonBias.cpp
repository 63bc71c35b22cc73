/*
 * Fits a position and one altitude error common to the sights by damped least squares in three
 * unknowns: north, east and bias. SolveWithBias first refuses too few sights or azimuths with too
 * wide a gap, then hands the lines to Settle, which improves position and bias together from the
 * start position. The rows and residuals of the settled Solution then give the error ellipse, the
 * bias's sigma and the test of whether the bias differs from zero.
 */
#include "fix/CommonBias.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "angles/AngleMath.h"
#include "fix/LinesAtTrial.h"

namespace sextaro::fix {

namespace {

using angles::ToRad;

using Matrix3 = std::array<std::array<double, 3>, 3>;
using Vector3 = std::array<double, 3>;

// The inverse of a symmetric 3 x 3 matrix by its cofactors; none when singular.
std::optional<Matrix3> Inverse(const Matrix3& m) {
  Matrix3 c;
  c[0][0] = m[1][1] * m[2][2] - m[1][2] * m[2][1];
  c[0][1] = m[0][2] * m[2][1] - m[0][1] * m[2][2];
  c[0][2] = m[0][1] * m[1][2] - m[0][2] * m[1][1];
  c[1][1] = m[0][0] * m[2][2] - m[0][2] * m[2][0];
  c[1][2] = m[0][2] * m[1][0] - m[0][0] * m[1][2];
  c[2][2] = m[0][0] * m[1][1] - m[0][1] * m[1][0];
  // Symmetry lets three cofactors be copied; this must come before the determinant, which reads
  // c[1][0] and c[2][0].
  c[1][0] = c[0][1];
  c[2][0] = c[0][2];
  c[2][1] = c[1][2];
  const double det = m[0][0] * c[0][0] + m[0][1] * c[1][0] + m[0][2] * c[2][0];
  // Written as a negated comparison so that a NaN determinant is refused as well.
  if (!(std::fabs(det) > 1e-12)) return std::nullopt;
  for (auto& row : c)
    for (double& v : row) v /= det;
  return c;
}

// The residuals left by a bias: r - b.
std::vector<double> LessBias(std::vector<double> residualsNm, double biasNm) {
  for (double& r : residualsNm) r -= biasNm;
  return residualsNm;
}

// A^T A of the rows (north, east, 1).
Matrix3 NormalOf(const std::vector<Offset>& rows) {
  // Rows (1, 0), (0, 1), (-1, 0) and (0, -1) give diag(2, 2, 4): the north and east sums cancel,
  // so the bias separates fully from the position.
  Matrix3 m{};
  for (const Offset& u : rows) {
    const Vector3 a{u.NorthNm, u.EastNm, 1};
    for (size_t i = 0; i < 3; ++i)
      for (size_t j = 0; j < 3; ++j) m[i][j] += a[i] * a[j];
  }
  return m;
}

// Lines is worked from At, and its residuals still contain BiasNm.
struct Solution {
  Position At;
  double BiasNm = 0;
  LinesAtTrial Lines;
};

Solution Settle(const std::vector<LineSight>& sights, const Track& track,
                const almanac::Instant& fixTime, const Position& start) {
  Solution s{start, 0, WorkLinesFrom(start, sights, track, fixTime, true)};
  // The bias starts at zero, so the raw residuals already give the cost of the starting solution.
  double cost = SumOfSquares(s.Lines.ResidualsNm);
  for (int k = 0; k < kMaxIterations; ++k) {
    const std::optional<Matrix3> inverse = Inverse(NormalOf(s.Lines.Rows));
    if (!inverse) throw BiasRefused("the lines do not fix a position and a bias");
    // g is A^T (r - b), so the step's third element is a change to the current bias, not a new
    // bias.
    Vector3 g{};
    for (size_t i = 0; i < sights.size(); ++i) {
      const double e = s.Lines.ResidualsNm[i] - s.BiasNm;
      g[0] += s.Lines.Rows[i].NorthNm * e;
      g[1] += s.Lines.Rows[i].EastNm * e;
      g[2] += e;
    }
    Vector3 step{};
    for (size_t i = 0; i < 3; ++i)
      for (size_t j = 0; j < 3; ++j) step[i] += (*inverse)[i][j] * g[j];
    const double length = std::hypot(step[0], step[1], step[2]);
    if (length < kConvergedNm) return s;
    double scale = 1;
    bool fell = false;
    // Position and bias are shortened together. A trial counts only if it strictly lowers the sum,
    // so cost never rises and a NaN trial is rejected.
    for (int h = 0; h < kMaxHalvings && !fell; ++h, scale /= 2) {
      const Position trial = GreatCircleStep(s.At, {step[0] * scale, step[1] * scale});
      const double bias = s.BiasNm + step[2] * scale;
      const double trialCost = SumOfSquares(
          LessBias(WorkLinesFrom(trial, sights, track, fixTime, false).ResidualsNm, bias));
      if (trialCost < cost) {
        s = {trial, bias, WorkLinesFrom(trial, sights, track, fixTime, true)};
        cost = trialCost;
        fell = true;
      }
    }
    // No step lowers the sum: settled only when the step was a rounding.
    if (!fell) {
      if (length < 100 * kConvergedNm) return s;
      break;
    }
  }
  throw BiasRefused("the position and the bias did not settle");
}

}  // namespace

double WidestAzimuthGap(const std::vector<double>& azimuthsDeg) {
  std::vector<double> zn;
  for (double z : azimuthsDeg) zn.push_back(angles::Wrap360(z));
  std::sort(zn.begin(), zn.end());
  if (zn.empty()) return 360;
  // The gap across north: 10, 120 and 350 give 20 here, then 110 and 230 between neighbours, so
  // 230. A single azimuth gives 360.
  double widest = zn.front() + 360 - zn.back();
  for (size_t k = 1; k < zn.size(); ++k) widest = std::max(widest, zn[k] - zn[k - 1]);
  return widest;
}

double StudentT95(size_t freedom) {
  // Exact to three decimals below 11; above, the Cornish-Fisher expansion
  // about the normal's 1.96 (Abramowitz and Stegun 26.7.5), within 0.003.
  static constexpr double kTable[] = {12.706, 4.303, 3.182, 2.776, 2.571,
                                      2.447,  2.365, 2.306, 2.262, 2.228};
  if (freedom == 0) throw std::invalid_argument("Student's t needs a degree of freedom");
  if (freedom <= 10) return kTable[freedom - 1];
  const double z = 1.959964, n = static_cast<double>(freedom);
  const double z3 = z * z * z, z5 = z3 * z * z;
  // For 11 degrees of freedom this is 1.960 + 0.216 + 0.023 = 2.199; the corrections fade as the
  // freedom grows.
  return z + (z3 + z) / (4 * n) + (5 * z5 + 16 * z3 + 3 * z) / (96 * n * n);
}

BiasedFix SolveWithBias(const std::vector<LineSight>& sights, const Track& track,
                        const almanac::Instant& fixTime, const Position& start) {
  const size_t n = sights.size();
  if (n < kFewestBiasSights)
    throw BiasRefused("a common bias needs " + std::to_string(kFewestBiasSights) +
                      " lines of position or more (a run of shots is one) spread round the "
                      "horizon; the log gives " +
                      std::to_string(n));
  // Judged from the azimuths at the start position, before any iteration; a gap of exactly the
  // limit passes.
  const double gap = WidestAzimuthGap(WorkLinesFrom(start, sights, track, fixTime, false).ZnDeg);
  if (gap > kWidestAzimuthGapDeg)
    throw BiasRefused("the sights are not spread round the horizon: their azimuths leave " +
                      std::to_string(static_cast<int>(std::lround(gap))) +
                      " deg empty, more than " +
                      std::to_string(static_cast<int>(kWidestAzimuthGapDeg)) +
                      ", and a bias there is not told from a move toward the gap");
  const Solution s = Settle(sights, track, fixTime, start);
  BiasedFix fix;
  fix.At = s.At;
  fix.BiasArcmin = s.BiasNm;
  fix.ResidualsNm = LessBias(s.Lines.ResidualsNm, s.BiasNm);
  for (double r : fix.ResidualsNm)
    fix.LargestResidualNm = std::max(fix.LargestResidualNm, std::fabs(r));
  // At least four sights are assured above, so n - 3 is 1 or more and cannot wrap round.
  const double spread = std::sqrt(SumOfSquares(fix.ResidualsNm) / static_cast<double>(n - 3));
  const double sigma = std::max(kSightSigmaNm, spread);
  // Settle returns only after inverting the normal matrix of these same rows, so an inverse exists
  // here.
  const Matrix3 c = *Inverse(NormalOf(s.Lines.Rows));
  const double s2 = sigma * sigma;
  // The north and east terms come from the full 3 x 3 inverse, so the ellipse includes the
  // uncertainty the unknown bias adds to the position.
  fix.Ellipse = EllipseOfCovariance(s2 * c[0][0], s2 * c[1][1], s2 * c[0][1]);
  fix.BiasSigmaArcmin = sigma * std::sqrt(c[2][2]);
  // With four sights and a spread above kSightSigmaNm the factor is 12.706, so only a very large
  // bias counts as significant.
  const double factor = spread > kSightSigmaNm ? StudentT95(n - 3) : 1.959964;
  fix.SignificantAboveArcmin = factor * fix.BiasSigmaArcmin;
  fix.Significant = std::fabs(fix.BiasArcmin) > fix.SignificantAboveArcmin;
  return fix;
}

}  // namespace sextaro::fix
