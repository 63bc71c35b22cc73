/*
 * Builds a GeoJSON document as a JSON value from the features of a fix. GeoJsonOf appends the fix,
 * ellipse, lines of position and DR track in that order, leaving out the fix or ellipse when there
 * is none. Paths and rings pass through the antimeridian cutter first, and the number of pieces it
 * returns decides between the single and the Multi geometry. Feature wraps every geometry with its
 * properties, and Point puts longitude before latitude for them all.
 */
#include "chart/GeoJson.h"

#include <algorithm>

#include "almanac/Calendar.h"
#include "chart/Antimeridian.h"

namespace sextaro::chart {

namespace {

using Json = nlohmann::ordered_json;

Json Point(const fix::Position& p) {
  return Json::array({p.LonDeg, p.LatDeg});
}

Json Points(const std::vector<fix::Position>& points) {
  // Starting from an explicit array makes an empty list print as [] and not as null.
  Json list = Json::array();
  for (const fix::Position& p : points) list.push_back(Point(p));
  return list;
}

// Twice the signed area of a ring in longitude and latitude: positive when
// it runs counterclockwise, as RFC 7946 section 3.1.6 asks of an exterior ring.
double SignedArea(const std::vector<fix::Position>& ring) {
  // The shoelace sum. The corners (0,0), (1,0), (1,1), (0,1) and (0,0) again, as longitude and
  // latitude, run counterclockwise and give 2; reversed they give -2. The loop stops one short
  // because the repeated corner closes the last edge.
  double sum = 0;
  for (std::size_t k = 0; k + 1 < ring.size(); ++k)
    sum += ring[k].LonDeg * ring[k + 1].LatDeg - ring[k + 1].LonDeg * ring[k].LatDeg;
  return sum;
}

// The coordinates must already have the nesting the type needs: one position for a Point, a list
// for a LineString, a list of rings for a Polygon. Both values are taken by copy and moved into
// place.
Json Feature(const std::string& type, Json coordinates, Json properties) {
  return {{"type", "Feature"},
          {"geometry", {{"type", type}, {"coordinates", std::move(coordinates)}}},
          {"properties", std::move(properties)}};
}

// A path as a LineString, or a MultiLineString of its pieces when it crosses
// the antimeridian.
Json PathFeature(const std::vector<fix::Position>& path, Json properties) {
  const Pieces pieces = PathPieces(path);
  if (pieces.size() == 1) return Feature("LineString", Points(path), std::move(properties));
  Json lines = Json::array();
  for (const std::vector<fix::Position>& piece : pieces) lines.push_back(Points(piece));
  return Feature("MultiLineString", std::move(lines), std::move(properties));
}

// A ring as a Polygon, or a MultiPolygon of its parts either side of the
// antimeridian, each counterclockwise.
Json RingFeature(const std::vector<fix::Position>& ring, Json properties) {
  Json polygons = Json::array();
  for (std::vector<fix::Position> part : RingPieces(ring)) {
    // Reversing a closed ring leaves it closed, since its first and last positions are equal.
    if (SignedArea(part) < 0) std::reverse(part.begin(), part.end());
    // The extra array is the polygon's list of rings, here an exterior ring with no holes.
    // MultiPolygon needs one such list per part, so a single part can be unwrapped below as
    // polygons[0].
    polygons.push_back(Json::array({Points(part)}));
  }
  if (polygons.size() == 1)
    return Feature("Polygon", std::move(polygons[0]), std::move(properties));
  return Feature("MultiPolygon", std::move(polygons), std::move(properties));
}

}  // namespace

nlohmann::ordered_json GeoJsonOf(const ChartFeatures& chart) {
  Json features = Json::array();
  if (chart.Fix)
    features.push_back(Feature(
        "Point", Point(*chart.Fix),
        {{"kind", "fix"}, {"name", chart.FixName}, {"time", almanac::IsoText(chart.Time)}}));
  if (chart.Ellipse) {
    features.push_back(
        RingFeature(chart.EllipseRing, {{"kind", "error_ellipse"},
                                        {"name", "Error ellipse"},
                                        {"sigma", 1},
                                        {"major_nm", chart.Ellipse->MajorNm},
                                        {"minor_nm", chart.Ellipse->MinorNm},
                                        {"orientation_deg", chart.Ellipse->OrientationDeg}}));
  }
  for (const ChartLine& line : chart.Lines)
    features.push_back(PathFeature({line.From, line.To}, {{"kind", "line_of_position"},
                                                          {"name", line.Label},
                                                          {"body", line.Body},
                                                          {"time", almanac::IsoText(line.Time)}}));
  std::vector<fix::Position> track;
  // Parallel to the track's positions: times[i] belongs to the i-th DR point. When the path is cut
  // at the antimeridian the added crossing points have no entry here.
  Json times = Json::array();
  for (const ChartTrackPoint& p : chart.DrTrack) {
    track.push_back(p.At);
    times.push_back(almanac::IsoText(p.Time));
  }
  Json properties = {{"kind", "dr_track"}, {"name", "DR track"}, {"times", times}};
  // A LineString needs two positions, so a track of one time becomes a Point. FeaturesOf puts at
  // least one point in the track, which front() relies on.
  features.push_back(track.size() > 1 ? PathFeature(track, properties)
                                      : Feature("Point", Point(track.front()), properties));
  return {{"type", "FeatureCollection"}, {"name", chart.Title}, {"features", features}};
}

}  // namespace sextaro::chart
