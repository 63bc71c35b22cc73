// Angles written as a navigator writes them: degrees and minutes to a tenth
// ("35°12.4'"), latitudes and longitudes with their names ("41°10.0'N",
// "070°15.0'W"), corrections as signed minutes ("-5.5'"). UTF-8 text.
#pragma once

#include <string>

namespace sextaro::fix {

// "35°12.4'", "-0°34.2'"; degrees padded with zeros to `degreeDigits`.
std::string DegMinText(double deg, int degreeDigits = 1);
std::string LatText(double latDeg);  // "41°10.0'N"
std::string LonText(double lonDeg);  // "070°15.0'W"
// Signed arc-minutes to a tenth, "+1.5'", "-5.5'", "+0.0'".
std::string ArcminText(double arcmin);
// Whole degrees of azimuth to a tenth, "235.0°".
std::string BearingText(double deg);

}  // namespace sextaro::fix
