// The intercept method at one position: computed altitude Hc and true
// azimuth Zn of a body from its GHA and declination, and the intercept
// Ho - Hc in nautical miles, toward the body when positive.
#pragma once

#include "fix/DeadReckoning.h"
#include "navmath/Triangle.h"

namespace sextaro::fix {

struct Intercept {
  double LhaDeg = 0;  // 0 to 360
  double HcDeg = 0;
  double ZnDeg = 0;
  double InterceptNm = 0;  // positive toward
};

// InterceptAt
//   Given:    at      the position the sight is worked from
//             ghaDeg  the body's GHA, degrees; decDeg its declination, north positive
//             hoDeg   the observed altitude, degrees
//   Notes:    Hc and Zn are navmath's direct solution of the triangle (the one
//             the sight reductions check themselves with), given the names of
//             latitude and declination from their signs.
Intercept InterceptAt(const Position& at, double ghaDeg, double decDeg, double hoDeg);

// The LHA for a GHA and an east-positive longitude, 0 to 360.
double LocalHourAngle(double ghaDeg, double lonDeg);

// DirectAt
//   Given:    at      a position, north and east positive
//             ghaDeg  the body's GHA, degrees; decDeg its declination, north positive
//   Returned: Hc and Zn by navmath's direct solution of the triangle (its Z
//             as well), the names of latitude and declination taken from their
//             signs.
DirectSolution DirectAt(const Position& at, double ghaDeg, double decDeg);

}  // namespace sextaro::fix
