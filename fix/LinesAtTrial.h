// Every line of position worked from one trial fix: the intercepts, the
// azimuths and how each intercept moves with the trial. The step of any
// least-squares fix (with or without an unknown common to all sights) is
// made of these.
#pragma once

#include <vector>

#include "almanac/Time.h"
#include "fix/DeadReckoning.h"
#include "fix/LeastSquaresFix.h"

namespace sextaro::fix {

// The limits of the Gauss-Newton iteration both fixes make from these: its
// steps, the step that counts as settled, and how often a step is halved in
// search of a lower sum of squares.
inline constexpr int kMaxIterations = 100;
inline constexpr double kConvergedNm = 1e-4;
inline constexpr int kMaxHalvings = 40;

struct LinesAtTrial {
  std::vector<double> ResidualsNm;  // Ho - Hc, NM toward the body
  std::vector<double> ZnDeg;
  std::vector<Offset> Rows;  // per NM the trial moves north and east; empty unless asked for
};

// WorkLinesFrom
//   Given:    trial      the trial fix at fixTime
//             sights     the lines
//             track      the run between the sights and fixTime (its At is
//                        not used: each sight is worked from the trial run
//                        back to the sight's time)
//             withRows   whether to give the rows of the Jacobian too
//   Notes:    A row is the unit vector toward the body, (cos Zn, sin Zn), as
//             far as the run back moves with the trial: a longitude moves
//             with it degree for degree (so east NM scale by the cosines of
//             the two latitudes), a latitude too, while a rhumb line's change
//             of longitude depends on the latitude it starts from. A step
//             that left the run out would not settle on a running fix.
LinesAtTrial WorkLinesFrom(const Position& trial, const std::vector<LineSight>& sights,
                           const Track& track, const almanac::Instant& fixTime, bool withRows);

double SumOfSquares(const std::vector<double>& residualsNm);

// The one-sigma ellipse of a position's covariance (NM^2, north and east).
ErrorEllipse EllipseOfCovariance(double northNorth, double eastEast, double northEast);

}  // namespace sextaro::fix
