// Paths and rings cut where they cross the antimeridian, so that a plotter or
// a map drawing them straight in longitude does not run the long way round
// the world (RFC 7946, section 3.1.9).
#pragma once

#include <vector>

#include "fix/DeadReckoning.h"

namespace sextaro::chart {

using Pieces = std::vector<std::vector<fix::Position>>;

// PathPieces
//   Given:    path  positions joined in order, each step the shorter way
//                   round in longitude
//   Returned: the path as it is, or in pieces: where a step crosses 180°, a
//             piece ends on the antimeridian (+180 on the east side, -180 on
//             the west) and the next begins there on the other side, at the
//             latitude found in proportion to longitude.
Pieces PathPieces(const std::vector<fix::Position>& path);

// RingPieces
//   Given:    ring  a closed ring (the first position again at the end), as
//                   PathPieces takes its steps, that spans less than 360° of
//                   longitude
//   Returned: the ring as it is, or its parts either side of the antimeridian,
//             each a closed ring along the meridian where it was cut.
Pieces RingPieces(const std::vector<fix::Position>& ring);

}  // namespace sextaro::chart
