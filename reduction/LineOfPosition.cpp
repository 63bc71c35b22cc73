#include "reduction/LineOfPosition.h"

#include <cmath>

#include "arithmetic/Precision.h"
#include "navmath/Triangle.h"

namespace sextaro {

EstimatedPosition LopEstimatedPosition(double lat, double lon, double zn, double hcMinusHo) {
  // An away intercept (positive) moves off from the body, a toward one to it.
  double dir = Store(Extended{zn} + 180);
  if (dir > 360) dir = Store(Extended{dir} - 360);
  const double dLat = Store(std::cos(Extended{dir} / kDegPerRad) * hcMinusHo);
  const double dep = Store(std::sin(Extended{dir} / kDegPerRad) * hcMinusHo);
  // Departure to difference of longitude at the plotting latitude itself.
  const double dLon = Store(Quotient(Extended{dep} * 1, std::cos(Extended{lat} / kDegPerRad)));

  EstimatedPosition ep{Store(Extended{lat} + dLat), Store(Extended{lon} + dLon)};
  if (ep.Lon > 180) ep.Lon = Store(Extended{ep.Lon} - 360);
  if (ep.Lon < -180) ep.Lon = Store(Extended{ep.Lon} + 360);
  return ep;
}

double LopBodyError(double epLat, double epLon, double dec, double gha, double ho) {
  // The body's geographical position, east positive like the entries.
  const double gpLon = gha >= 180 ? Store(360 - Extended{gha}) : -gha;
  const double distance = GreatCircleDistance(epLat, epLon, dec, gpLon);
  const double altitude = Store(90 - Extended{distance});
  return Store(Extended{ho} - altitude);
}

double NauticalMiles(double degrees) {
  return Store(60 * Extended{degrees});
}

}  // namespace sextaro
