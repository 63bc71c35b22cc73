// Text and numbers as the XML formats of a chart plotter take them.
#pragma once

#include <string>
#include <string_view>

namespace sextaro::chart {

// The text with &, <, > and the double quote escaped, for content and
// attribute values alike.
std::string XmlEscaped(std::string_view text);

// Degrees to seven decimals (a centimetre), as GPX's lat/lon and KML's
// coordinates carry them; never "-0.0000000".
std::string DegreesText(double deg);

}  // namespace sextaro::chart
