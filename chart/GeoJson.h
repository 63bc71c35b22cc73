// The fix as GeoJSON (RFC 7946): a FeatureCollection of the fix (a Point),
// its error ellipse (a Polygon, counterclockwise), each line of position and
// the DR track (LineStrings); every position longitude first.
#pragma once

#include <nlohmann/json.hpp>

#include "chart/ChartFeatures.h"

namespace sextaro::chart {

// The document as a value, for the program's one JSON writer to print.
nlohmann::ordered_json GeoJsonOf(const ChartFeatures& chart);

}  // namespace sextaro::chart
