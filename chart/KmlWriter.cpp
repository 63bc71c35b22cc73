#include "chart/KmlWriter.h"

#include <cstdio>

#include "almanac/Calendar.h"
#include "chart/Antimeridian.h"
#include "chart/XmlText.h"

namespace sextaro::chart {

namespace {

// KML's coordinates: longitude first, "lon,lat" separated by blanks.
std::string Coordinates(const std::vector<fix::Position>& points) {
  std::string text;
  for (const fix::Position& p : points)
    text += (text.empty() ? "" : " ") + DegreesText(p.LonDeg) + "," + DegreesText(p.LatDeg);
  return "<coordinates>" + text + "</coordinates>";
}

// Geometries of the pieces, one on its own or several in a MultiGeometry.
std::string Geometries(const std::vector<std::string>& pieces) {
  if (pieces.size() == 1) return pieces.front();
  std::string all;
  for (const std::string& piece : pieces) all += piece;
  return "<MultiGeometry>" + all + "</MultiGeometry>";
}

// A path as a LineString, in pieces when it crosses the antimeridian.
std::string PathGeometry(const std::vector<fix::Position>& path) {
  std::vector<std::string> lines;
  for (const std::vector<fix::Position>& piece : PathPieces(path))
    lines.push_back("<LineString>" + Coordinates(piece) + "</LineString>");
  return Geometries(lines);
}

// A ring as a Polygon, in its parts either side of the antimeridian.
std::string RingGeometry(const std::vector<fix::Position>& ring) {
  std::vector<std::string> polygons;
  for (const std::vector<fix::Position>& part : RingPieces(ring))
    polygons.push_back("<Polygon><outerBoundaryIs><LinearRing>" + Coordinates(part) +
                       "</LinearRing></outerBoundaryIs></Polygon>");
  return Geometries(polygons);
}

void Placemark(std::ostream& out, const std::string& name, const std::string& description,
               const almanac::Instant* when, const std::string& geometry) {
  out << "    <Placemark>\n      <name>" << XmlEscaped(name) << "</name>\n      <description>"
      << XmlEscaped(description) << "</description>\n";
  if (when) out << "      <TimeStamp><when>" << almanac::IsoText(*when) << "</when></TimeStamp>\n";
  out << "      " << geometry << "\n    </Placemark>\n";
}

}  // namespace

void WriteKml(std::ostream& out, const ChartFeatures& chart) {
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<kml xmlns=\"http://www.opengis.net/kml/2.2\">\n  <Document>\n    <name>"
      << XmlEscaped(chart.Title) << "</name>\n";
  if (chart.Fix)
    Placemark(out, chart.FixName, chart.Title, &chart.Time,
              "<Point>" + Coordinates({*chart.Fix}) + "</Point>");
  if (chart.Ellipse) {
    char desc[96];
    std::snprintf(desc, sizeof desc, "one sigma, %.1f by %.1f NM", chart.Ellipse->MajorNm,
                  chart.Ellipse->MinorNm);
    Placemark(out, "Error ellipse", desc, &chart.Time, RingGeometry(chart.EllipseRing));
  }
  for (const ChartLine& line : chart.Lines)
    Placemark(out, line.Label,
              "line of position, " + line.Body + " at " + almanac::IsoText(line.Time), &line.Time,
              PathGeometry({line.From, line.To}));
  std::vector<fix::Position> track;
  for (const ChartTrackPoint& p : chart.DrTrack) track.push_back(p.At);
  // A track of one time is a point: a LineString needs two.
  Placemark(out, "DR track", "dead reckoning from the first sight to the fix", nullptr,
            track.size() > 1 ? PathGeometry(track) : "<Point>" + Coordinates(track) + "</Point>");
  out << "  </Document>\n</kml>\n";
}

}  // namespace sextaro::chart
