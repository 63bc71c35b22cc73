// The fix as KML 2.2 (OGC 07-147r2): a Placemark each for the fix, its error
// ellipse (a Polygon), each line of position and the DR track (LineStrings).
#pragma once

#include <ostream>

#include "chart/ChartFeatures.h"

namespace sextaro::chart {

void WriteKml(std::ostream& out, const ChartFeatures& chart);

}  // namespace sextaro::chart
