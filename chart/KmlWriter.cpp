#include "chart/KmlWriter.h"

#include <cstdio>

#include "almanac/Calendar.h"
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
    Placemark(out, "Error ellipse", desc, &chart.Time,
              "<Polygon><outerBoundaryIs><LinearRing>" + Coordinates(chart.EllipseRing) +
                  "</LinearRing></outerBoundaryIs></Polygon>");
  }
  for (const ChartLine& line : chart.Lines)
    Placemark(out, line.Label,
              "line of position, " + line.Body + " at " + almanac::IsoText(line.Time), &line.Time,
              "<LineString>" + Coordinates({line.From, line.To}) + "</LineString>");
  std::vector<fix::Position> track;
  for (const ChartTrackPoint& p : chart.DrTrack) track.push_back(p.At);
  // A track of one time is a point: a LineString needs two.
  Placemark(out, "DR track", "dead reckoning from the first sight to the fix", nullptr,
            track.size() > 1 ? "<LineString>" + Coordinates(track) + "</LineString>"
                             : "<Point>" + Coordinates(track) + "</Point>");
  out << "  </Document>\n</kml>\n";
}

}  // namespace sextaro::chart
