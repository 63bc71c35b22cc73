// Angles written as a navigator writes them, to a tenth of a minute, for every
// text the companion prints: altitudes and hour angles ("35°12.4'"), latitudes
// and longitudes with their names ("41°10.0'N", "070°15.0'W"), the almanac's
// declinations and its columns ("S23°07.9'", "178 54.3"), corrections as
// signed minutes ("-5.5'"). Each rounds the angle once to tenths of a minute,
// so 59.96' carries into the degrees, and a value that rounds to nothing
// carries no minus sign or south or west name. UTF-8 text. A NaN, an
// infinity or a value beyond 1e9 degrees is an internal error: each throws
// std::logic_error rather than show a plausible angle.
#pragma once

#include <string>

namespace sextaro::angles {

// "35°12.4'", "-0°34.2'"; degrees padded with zeros to `degreeDigits`.
std::string DegMinText(double deg, int degreeDigits = 1);
std::string LatText(double latDeg);  // "41°10.0'N"
std::string LonText(double lonDeg);  // "070°15.0'W"
// An hour angle taken round to 0 to 359°59.9': "178°54.3'", or "005°10.2'"
// with three degree digits.
std::string HourAngleText(double deg, int degreeDigits = 1);
// A declination with its name first, as the almanac prints it: "S23°07.9'".
std::string DecText(double decDeg);

// The almanac's columns: "178 54.3" (an hour angle, 0 to 359 59.9) and
// "S23 07.9", "N 4 25.8".
std::string HourAngleColumns(double deg);
std::string DecColumns(double decDeg);

// `value` rounded to a tenth and printed by the printf `format` ("%+.1f'"),
// never as "-0.0".
std::string Tenths(const char* format, double value);
// Signed arc-minutes to a tenth, "+1.5'", "-5.5'", "+0.0'".
std::string ArcminText(double arcmin);
// Whole minutes, for a chart's grid: "41°10'N", "070°15'W". A longitude
// past 180 is named from its own side of the date line: 180°05'W is
// "179°55'E"; 180 and -180 keep theirs.
std::string LatWholeMinutesText(double latDeg);
std::string LonWholeMinutesText(double lonDeg);

// Degrees of azimuth to a tenth, taken round to 0 to 359.9: "235.0°",
// "005.0°"; 359.96° is "000.0°", -3.5° is "356.5°".
std::string BearingText(double deg);

}  // namespace sextaro::angles
