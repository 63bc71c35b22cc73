/*
 * Streams the features of a fix as GPX text, top to bottom, with no document held in memory.
 * WriteGpx writes the header, metadata and waypoint itself, hands the ellipse and each line of
 * position to Route, and ends with the DR track. Names and descriptions go through XmlEscaped, and
 * coordinates through LatLon so that they share one precision. The order of the blocks is part of
 * the format, so a new element has to go in its schema position.
 */
#include "chart/GpxWriter.h"

#include <cstdio>

#include "almanac/Calendar.h"
#include "chart/XmlText.h"

namespace sextaro::chart {

namespace {

std::string LatLon(const fix::Position& p) {
  return "lat=\"" + DegreesText(p.LatDeg) + "\" lon=\"" + DegreesText(p.LonDeg) + "\"";
}

std::string Time(const almanac::Instant& t) {
  return "<time>" + almanac::IsoText(t) + "</time>";
}

// Takes name and desc unescaped and escapes them here; a caller that escaped them first would have
// its ampersands escaped twice. The points are written in the order given.
void Route(std::ostream& out, const std::string& name, const std::string& desc,
           const std::vector<fix::Position>& points) {
  out << "  <rte>\n    <name>" << XmlEscaped(name) << "</name>\n    <desc>" << XmlEscaped(desc)
      << "</desc>\n";
  for (const fix::Position& p : points) out << "    <rtept " << LatLon(p) << "/>\n";
  out << "  </rte>\n";
}

}  // namespace

void WriteGpx(std::ostream& out, const ChartFeatures& chart) {
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<gpx version=\"1.1\" creator=\"sextaro-cli\" "
         "xmlns=\"http://www.topografix.com/GPX/1/1\" "
         "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
         "xsi:schemaLocation=\"http://www.topografix.com/GPX/1/1 "
         "http://www.topografix.com/GPX/1/1/gpx.xsd\">\n"
      << "  <metadata>\n    <name>" << XmlEscaped(chart.Title) << "</name>\n    "
      << Time(chart.Time) << "\n  </metadata>\n";
  if (chart.Fix) {
    out << "  <wpt " << LatLon(*chart.Fix) << ">\n    " << Time(chart.Time) << "\n    <name>"
        << XmlEscaped(chart.FixName) << "</name>\n    <desc>" << XmlEscaped(chart.Title)
        << "</desc>\n    <sym>Waypoint</sym>\n  </wpt>\n";
  }
  if (chart.Ellipse) {
    // The numbers are rounded to a tenth of a mile, as in "one sigma, 2.1 by 1.3 NM". snprintf
    // bounds the text by the buffer's size.
    char desc[96];
    std::snprintf(desc, sizeof desc, "one sigma, %.1f by %.1f NM", chart.Ellipse->MajorNm,
                  chart.Ellipse->MinorNm);
    // The ring repeats its first corner at the end, so the route comes back to where it began and
    // draws as a closed curve.
    Route(out, "Error ellipse", desc, chart.EllipseRing);
  }
  for (const ChartLine& line : chart.Lines)
    Route(out, line.Label, "line of position, " + line.Body + " at " + almanac::IsoText(line.Time),
          {line.From, line.To});
  out << "  <trk>\n    <name>DR track</name>\n    <trkseg>\n";
  for (const ChartTrackPoint& p : chart.DrTrack)
    out << "      <trkpt " << LatLon(p.At) << ">" << Time(p.Time) << "</trkpt>\n";
  out << "    </trkseg>\n  </trk>\n</gpx>\n";
}

}  // namespace sextaro::chart
