// Main-menu entry 5: declination, meridian angle and local hour angle of an
// unidentified body from latitude, altitude and azimuth.
#pragma once

namespace sextaro {

class Console;
struct Worksheet;

void IdentifyStar(Console& con, Worksheet& ws);

}  // namespace sextaro
