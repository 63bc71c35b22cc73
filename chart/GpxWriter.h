// The fix as GPX 1.1 (www.topografix.com/GPX/1/1), as OpenCPN and most chart
// plotters import it: the fix a waypoint, the error ellipse and each line of
// position a route, the DR a track.
#pragma once

#include <ostream>

#include "chart/ChartFeatures.h"

namespace sextaro::chart {

// The elements in the order the GPX 1.1 schema asks (metadata, wpt, rte,
// trk; a point's time before its name).
void WriteGpx(std::ostream& out, const ChartFeatures& chart);

}  // namespace sextaro::chart
