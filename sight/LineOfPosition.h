// The results that turn an intercept into a position and check the work: the
// estimated position on the line of position, its miss against the body's
// circle of equal altitude, and a direct solution at the plotting position.
//
// Angles in decimal degrees; latitudes and declinations north positive,
// longitudes east positive. Each print operation prints one line and ends it.
#pragma once

#include "navmath/Triangle.h"
#include "sight/SightReduction.h"

namespace sextaro {

class Screen;

// The point reached from (lat, lon) along the reciprocal of zn by hcMinusHo
// degrees of arc, by plane sailing at lat.
EstimatedPosition LopEstimatedPosition(double lat, double lon, double zn, double hcMinusHo);

// The observed altitude minus the altitude at the EP, in degrees. gha is the
// body's Greenwich hour angle, dec its signed declination.
double LopBodyError(double epLat, double epLon, double dec, double gha, double ho);

// Degrees of arc as nautical miles, stored; beyond the double range it stops
// the program with "Overflow".
double NauticalMiles(double degrees);

// A blank line, then " LOP EP: Lat = ...".
void PrintEstimatedPosition(Screen& out, const EstimatedPosition& ep);
// " LOP to body error = ... NM"; the miles are formed after the label.
void PrintBodyError(Screen& out, double bodyError);
// " Verify: Hc = ...,  Z = ...,  Zn = ...".
void PrintVerify(Screen& out, const DirectSolution& direct);

}  // namespace sextaro
