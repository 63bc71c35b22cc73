// The results that turn an intercept into a position and check the work: the
// estimated position on the line of position and its miss against the body's
// circle of equal altitude.
//
// Angles in decimal degrees; latitudes and declinations north positive,
// longitudes east positive.
#pragma once

#include "reduction/SightReduction.h"

namespace sextaro {

// The point reached from (lat, lon) along the reciprocal of zn by hcMinusHo
// degrees of arc, by plane sailing at lat.
EstimatedPosition LopEstimatedPosition(double lat, double lon, double zn, double hcMinusHo);

// The observed altitude minus the altitude at the EP, in degrees. gha is the
// body's Greenwich hour angle, dec its signed declination.
double LopBodyError(double epLat, double epLon, double dec, double gha, double ho);

// Degrees of arc as nautical miles, stored; beyond the double range it stops
// the program with "Overflow".
double NauticalMiles(double degrees);

}  // namespace sextaro
