#include "almanac/PlanetTheory.h"

#include <erfa.h>
#include <erfam.h>
#include <libnova/jupiter.h>
#include <libnova/mars.h>
#include <libnova/saturn.h>
#include <libnova/venus.h>

#include "almanac/EclipticJ2000.h"

namespace sextaro::almanac {

void PlanetHeliocentric(int planet, double tt1, double tt2, double pv[2][3]) {
  using Theory = void (*)(double, ln_helio_posn*);
  static constexpr Theory kVsop87[] = {ln_get_venus_helio_coords, ln_get_mars_helio_coords,
                                       ln_get_jupiter_helio_coords, ln_get_saturn_helio_coords};
  static constexpr int kErfaNumber[] = {2, 4, 5, 6};
  ln_helio_posn lbr{};
  kVsop87[planet](tt1 + tt2, &lbr);
  double ecliptic[3];
  eraS2p(lbr.L * ERFA_DD2R, lbr.B * ERFA_DD2R, lbr.R, ecliptic);
  EclipticJ2000ToIcrs(ecliptic, pv[0]);
  double approximate[2][3];
  // Status 1 is a date outside 1000-3000 AD, which the instants never are.
  eraPlan94(tt1, tt2, kErfaNumber[planet], approximate);
  eraCp(approximate[1], pv[1]);
}

}  // namespace sextaro::almanac
