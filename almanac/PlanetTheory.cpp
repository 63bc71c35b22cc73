#include "almanac/PlanetTheory.h"

#include <erfa.h>

namespace sextaro::almanac {

void PlanetHeliocentric(int planet, double tt1, double tt2, double pv[2][3]) {
  static constexpr int kErfaNumber[] = {2, 4, 5, 6};
  eraPlan94(tt1, tt2, kErfaNumber[planet], pv);
}

}  // namespace sextaro::almanac
