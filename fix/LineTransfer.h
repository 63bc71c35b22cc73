// A line of position carried from the DR where it was taken to the DR of
// another time, as a running fix carries it: the ship's error from its DR
// taken to be the same at both times.
#pragma once

#include "fix/DeadReckoning.h"

namespace sextaro::fix {

// The body's geographic position that stands for the carried line.
struct CarriedBody {
  double GhaDeg = 0;
  double DecDeg = 0;
};

// CarryLine
//   Given:    ghaDeg, decDeg  the body's geographic position at the sight
//             from            the DR at the sight's time
//             to              the DR at the time the line is carried to
//   Returned: a geographic position whose circle of equal altitude is the
//             sight's carried rigidly from `from` to `to`, north at `from`
//             brought onto north at `to`: from `to` it has the Hc and Zn
//             that the body had from `from`, so each position the same miles
//             north and east of the one DR as of the other lies on the same
//             line, to the first order in those miles (as a line is moved
//             parallel to itself on the chart). Not for a DR at a pole.
CarriedBody CarryLine(double ghaDeg, double decDeg, const Position& from, const Position& to);

}  // namespace sextaro::fix
