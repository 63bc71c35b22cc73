/*
 * Parses the whole text into a libxml2 tree, walks its tracks and segments, and gathers the points
 * that have a position and a time. PointOf judges one point and gives either the point or a
 * reason; CollectPoints keeps the first and counts the second. One bad point therefore never stops
 * the file, and only a track left with no points is refused. The points are sorted last, since
 * segments may stand in the file in any order.
 */
#include "gps/GpxTrack.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "almanac/Time.h"

namespace sextaro::gps {

namespace {

using Document = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

// Compares the local name without its namespace, so files of either GPX version match. The type is
// tested first because text and comment nodes are among the children too.
bool Named(const xmlNode* node, const char* name) {
  return node->type == XML_ELEMENT_NODE &&
         xmlStrcmp(node->name, reinterpret_cast<const xmlChar*>(name)) == 0;
}

std::string Attribute(const xmlNode* node, const char* name) {
  // The value is a copy that the caller owns, hence the xmlFree once it is in a string. A missing
  // attribute reads as empty, which Degrees refuses.
  xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
  if (!value) return "";
  std::string text(reinterpret_cast<const char*>(value));
  xmlFree(value);
  return text;
}

std::string Content(const xmlNode* node) {
  xmlChar* value = xmlNodeGetContent(node);
  if (!value) return "";
  std::string text(reinterpret_cast<const char*>(value));
  xmlFree(value);
  // Trimmed, because a file may put line breaks and indentation round the time.
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  const std::size_t last = text.find_last_not_of(" \t\r\n");
  return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

std::optional<double> Degrees(const std::string& text, double limit) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, value);
  // The whole text must be the number, so "41.5N" is refused. The limit is tested in the negative
  // because from_chars reads "nan", which fails every comparison and so is refused as well.
  if (text.empty() || error != std::errc() || ptr != end || !(std::fabs(value) <= limit))
    return std::nullopt;
  return value;
}

// A point's position and time, or why it has none.
std::optional<GpsPoint> PointOf(const xmlNode* point, std::string& problem) {
  const std::optional<double> lat = Degrees(Attribute(point, "lat"), 90);
  const std::optional<double> lon = Degrees(Attribute(point, "lon"), 180);
  if (!lat || !lon) {
    problem = "a <trkpt> whose lat or lon is not a number in range";
    return std::nullopt;
  }
  for (const xmlNode* child = point->children; child; child = child->next) {
    // The first <time> decides; a later one is not tried if it fails.
    if (!Named(child, "time")) continue;
    std::string time = Content(child);
    // Rewrites the one other spelling of UTC, so "12:00:00+00:00" becomes "12:00:00Z". Any other
    // offset goes to ParseTime as it stands.
    if (time.ends_with("+00:00")) time.replace(time.size() - 6, 6, "Z");
    try {
      return GpsPoint{almanac::InstantOf(almanac::ParseTime(time)), {*lat, *lon}};
    } catch (const almanac::TimeError& e) {
      problem = "a <trkpt> time \"" + time + "\": " + e.What;
      return std::nullopt;
    }
  }
  problem = "a <trkpt> without a <time>";
  return std::nullopt;
}

// Goes down only into <trk> and <trkseg>, so waypoints and routes are passed over without being
// counted as bad.
void CollectPoints(const xmlNode* node, GpsTrack& track) {
  for (const xmlNode* child = node->children; child; child = child->next) {
    if (Named(child, "trkpt")) {
      std::string problem;
      if (const std::optional<GpsPoint> p = PointOf(child, problem)) {
        track.Points.push_back(*p);
      } else if (track.BadRecords++ == 0) {
        track.FirstProblem = "line " + std::to_string(xmlGetLineNo(child)) + ": " + problem;
      }
    } else if (Named(child, "trk") || Named(child, "trkseg")) {
      CollectPoints(child, track);
    }
  }
}

}  // namespace

GpsTrack ReadGpxTrack(std::string_view text) {
  // xmlReadMemory takes the size as an int, which a larger text would overflow.
  if (text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
    throw GpsError("the GPX file is too large to read");
  // Owns the tree, and the nodes used below point into it, so it must outlive CollectPoints. The
  // options also keep libxml2 from printing its own messages.
  const Document document(
      xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr,
                    XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
      &xmlFreeDoc);
  if (!document) {
    const xmlError* error = xmlGetLastError();
    std::string where = error ? "line " + std::to_string(error->line) + ": " : "";
    std::string message = error && error->message ? error->message : "not well-formed";
    // libxml2 ends its messages with a line break, and what() must stay one line.
    while (!message.empty() && (message.back() == '\n' || message.back() == ' '))
      message.pop_back();
    throw GpsError("not a GPX file: " + where + message);
  }
  const xmlNode* root = xmlDocGetRootElement(document.get());
  if (!root || !Named(root, "gpx")) throw GpsError("not a GPX file: its root element is not <gpx>");
  GpsTrack track;
  CollectPoints(root, track);
  SortByTime(track.Points);
  if (track.Points.empty())
    throw GpsError(track.BadRecords
                       ? "no track point with a time in the GPX file (" + track.FirstProblem + ")"
                       : "no track point (<trkpt>) in the GPX file");
  return track;
}

}  // namespace sextaro::gps
