// Main-menu entry 5: declination, meridian angle and local hour angle of an
// unidentified body from latitude, altitude and azimuth. The solution and its
// printing are also here for another program that has the values already.
#pragma once

#include <string>

namespace sextaro {

class Console;
class Screen;
struct Worksheet;

// The azimuth angle Az for a true azimuth zn, measured from the pole named
// like the latitude; a latitude name other than "N" and "S" gives previousAz.
double AzimuthFromZn(double zn, const std::string& latName, double previousAz);

// The name the Zn entry gives the azimuth: "W" above 180, else "E".
const char* AzimuthNameOfZn(double zn);

// The solution as the screen shows it. Angles in degrees.
struct StarIdentification {
  double Dec = 0;       // signed: positive for the latitude's name
  std::string DecName;  // the latitude's name, or the other of "N" and "S"
  bool ContraryName = false;
  double Ha = 0;       // meridian angle, 0 to 180
  std::string HaName;  // the azimuth's name; any name but "W" counts as east
  double Lha = 0;      // 0 to 360
};

// SolveStarIdentification
//   Given:    lat, alt  the magnitudes of the latitude and altitude entries
//             latName   as typed, capitals for "n" and "s"
//             az        the azimuth angle, 0 to 180 (180 is taken as 179.99999)
//             azName    "W" for west, any other text east
//   Returned: declination, meridian angle and LHA with their names
StarIdentification SolveStarIdentification(double lat, const std::string& latName, double alt,
                                           double az, const std::string& azName);

// The azimuth angle the solution takes: 180 would leave the hour angle's
// cosine at -1, so it becomes 179.99999.
double StarAzimuthAngle(double az);

// "Dec. = ...", "H.A. = ..." and "LHA = ...", each after an empty line.
void PrintStarIdentification(Screen& out, const StarIdentification& id);

void IdentifyStar(Console& con, Worksheet& ws);

}  // namespace sextaro
