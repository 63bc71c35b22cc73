// The results that turn an intercept into a position and check the work: the
// estimated position on the line of position, its miss against the body's
// circle of equal altitude, and a direct solution at the plotting position.
//
// Angles in decimal degrees; latitudes and declinations north positive,
// longitudes east positive. Each operation prints one line and ends it.
#pragma once

#include <string>

namespace sextaro {

class Screen;

struct EstimatedPosition {
  double EpLat;  // not limited
  double EpLon;  // -180 to 180
};

// A blank line, then the EP: the point reached from (lat, lon) along the
// reciprocal of zn by hcMinusHo degrees of arc, by plane sailing at lat.
EstimatedPosition LopEstimatedPosition(Screen& out, double lat, double lon, double zn,
                                       double hcMinusHo);

// The observed altitude minus the altitude at the EP, in nautical miles.
// gha is the body's Greenwich hour angle, dec its signed declination.
void LopBodyError(Screen& out, double epLat, double epLon, double dec, double gha, double ho);

// Hc, Z and Zn solved directly with the exact declination.
void VerifySolution(Screen& out, double lat, double dec, double lha, const std::string& latName,
                    const std::string& decName);

}  // namespace sextaro
