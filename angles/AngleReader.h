// Angles and positions as navigators write them, on a command line or in a
// sight log: "41 17.5 N", "41°17.5'N", "41-17.5N", "41.2917N", "-41.2917",
// "41 17 30 N". South and west are negative; a plain sign stands in for a
// missing name.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace sextaro::angles {

// What an angle stands for: which names it takes and which range it must keep.
enum class AngleKind {
  Latitude,      // N/S, within 90
  Declination,   // N/S, within 90
  Longitude,     // E/W, within 180
  HourAngle,     // GHA or LHA: 0 up to (not including) 360, no name
  Direction,     // headings, azimuths: 0 to 360, no name
  Altitude,      // within 90 either side, a sign but no name
  AzimuthAngle,  // Az: 0 to 180, named E or W (the name is needed)
};

// The text and what is wrong with it: `minutes must be below 60 in "41 75 N"`.
class AngleTextError : public std::invalid_argument {
 public:
  AngleTextError(const std::string& problem, std::string_view text);
};

// An angle as written: the degrees and minutes as the interactive program
// takes them in its entries (seconds folded into the minutes), and its side.
struct AngleParts {
  double Deg = 0;         // not negative; may have a fraction when no minutes follow
  double Min = 0;         // not negative, below 60
  bool Negative = false;  // a minus sign, or the name S or W
  char Name = 0;          // 'N', 'S', 'E', 'W' as written (capital), 0 without one

  // Signed decimal degrees.
  long double Degrees() const;
};

// Throws AngleTextError.
AngleParts ParseAngleParts(std::string_view text, AngleKind kind);
// Degrees, south and west negative. Throws AngleTextError.
long double ParseAngle(std::string_view text, AngleKind kind);

struct Position {
  long double LatDeg = 0;  // north positive
  long double LonDeg = 0;  // east positive
};

// "41 10N 070 15W", "41 10.0 N, 070 15.0 W", "41.17 -70.25": a latitude, then a
// longitude, split at a comma, after the latitude's name, or between two plain
// numbers. Throws AngleTextError.
Position ParsePosition(std::string_view text);

}  // namespace sextaro::angles
