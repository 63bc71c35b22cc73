/*
 * Works every sight from the trial fix run back to that sight's own time, giving intercepts,
 * azimuths and, when asked, Jacobian rows. A solver builds its step from a pass with rows, then
 * can compare shortened steps by SumOfSquares from passes without them. EllipseOfCovariance turns
 * a covariance into axes and a bearing.
 */
#include "fix/LinesAtTrial.h"

#include <algorithm>
#include <cmath>

#include "angles/AngleMath.h"
#include "fix/Intercept.h"
#include "fix/ParallelFor.h"

namespace sextaro::fix {

namespace {

using angles::ToDeg;
using angles::ToRad;

// The finite difference of the run's longitude against the latitude it
// starts from, degrees: far above its rounding, far below its curvature.
constexpr double kDifferenceDeg = 0.01 / 60;

}  // namespace

LinesAtTrial WorkLinesFrom(const Position& trial, const std::vector<LineSight>& sights,
                           const Track& track, const almanac::Instant& fixTime, bool withRows) {
  LinesAtTrial l;
  l.ResidualsNm.resize(sights.size());
  l.ZnDeg.resize(sights.size());
  if (withRows) l.Rows.resize(sights.size());
  const double cosTrial = std::cos(ToRad(trial.LatDeg));
  // Steps south where a step north would pass the pole; dividing by the signed h keeps the slopes
  // right.
  const double h = trial.LatDeg + kDifferenceDeg <= 90 ? kDifferenceDeg : -kDifferenceDeg;
  // Each k writes only its own elements of vectors sized beforehand, so the ranges need no lock
  // between them.
  ParallelFor(sights.size(), [&](size_t begin, size_t end) {
    for (size_t k = begin; k < end; ++k) {
      const LineSight& s = sights[k];
      const double runBackNm = -track.SpeedKn * HoursBetween(s.Time, fixTime);
      const Position at = AlongRhumb(trial, track.CourseDeg, runBackNm);
      const Intercept i = InterceptAt(at, s.GhaDeg, s.DecDeg, s.HoDeg);
      l.ResidualsNm[k] = i.InterceptNm;
      l.ZnDeg[k] = i.ZnDeg;
      if (!withRows) continue;
      const double un = std::cos(ToRad(i.ZnDeg)), ue = std::sin(ToRad(i.ZnDeg));
      if (runBackNm == 0) {
        l.Rows[k] = {un, ue};
        continue;
      }
      const Position moved =
          AlongRhumb({trial.LatDeg + h, trial.LonDeg}, track.CourseDeg, runBackNm);
      const double latPerDeg = (moved.LatDeg - at.LatDeg) / h;
      // Without the wrap, a change from 179.9 to -179.9 would count as -359.8 instead of 0.2.
      const double lonPerDeg = angles::Wrap180(moved.LonDeg - at.LonDeg) / h;
      const double cosAt = std::cos(ToRad(at.LatDeg));
      l.Rows[k] = {un * latPerDeg + ue * cosAt * lonPerDeg, ue * cosAt / cosTrial};
    }
  });
  return l;
}

double SumOfSquares(const std::vector<double>& residualsNm) {
  double sum = 0;
  for (double r : residualsNm) sum += r * r;
  return sum;
}

ErrorEllipse EllipseOfCovariance(double northNorth, double eastEast, double northEast) {
  const double mean = (northNorth + eastEast) / 2;
  const double half = std::hypot((northNorth - eastEast) / 2, northEast);
  ErrorEllipse e;
  e.MajorNm = std::sqrt(mean + half);
  // Rounding can take a very thin ellipse's smaller variance just below zero, which would make the
  // root NaN.
  e.MinorNm = std::sqrt(std::max(0.0, mean - half));
  // The major axis' bearing: half the angle of the covariance's principal direction.
  double bearing = ToDeg(0.5 * std::atan2(2 * northEast, northNorth - eastEast));
  // An axis has no sense of direction, so -45 becomes 135.
  if (bearing < 0) bearing += 180;
  e.OrientationDeg = bearing;
  return e;
}

}  // namespace sextaro::fix
