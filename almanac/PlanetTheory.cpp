#include "almanac/PlanetTheory.h"

#include <erfa.h>

#include "almanac/Ephemeris.h"

namespace sextaro::almanac {

void PlanetHeliocentric(int planet, double tt1, double tt2, double pv[2][3]) {
  const auto series = static_cast<Series>(static_cast<int>(Series::Venus) + planet);
  if (FromEphemeris(series, tt1, tt2, pv[0], pv[1])) return;
  PlanetByTheory(planet, tt1, tt2, pv[0]);
  static constexpr int kErfaNumber[] = {2, 4, 5, 6};
  double approximate[2][3];
  // Status 1 is a date outside 1000-3000 AD, which the instants never are.
  eraPlan94(tt1, tt2, kErfaNumber[planet], approximate);
  eraCp(approximate[1], pv[1]);
}

}  // namespace sextaro::almanac
