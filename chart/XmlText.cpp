/*
 * Makes strings ready for XML output: text by escaping markup characters in one pass, so that an
 * ampersand it writes isn't escaped again, and degrees by rounding before printing.
 */
#include "chart/XmlText.h"

#include <cmath>
#include <cstdio>

namespace sextaro::chart {

std::string XmlEscaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string DegreesText(double deg) {
  char text[32];
  // Rounding first exposes a negative zero: -0.00000001 becomes -0.0, which compares equal to 0
  // and is replaced by a plain 0.0.
  const double rounded = std::round(deg * 1e7) / 1e7;
  std::snprintf(text, sizeof text, "%.7f", rounded == 0 ? 0.0 : rounded);
  return text;
}

}  // namespace sextaro::chart
