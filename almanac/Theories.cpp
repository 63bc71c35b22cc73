/*
 * Calls ERFA and libnova and brings the positions to AU in ICRS axes. ERFA's Earth comes so
 * already; libnova's Moon and planets are ecliptic, and go through EclipticJ2000ToIcrs once they
 * are rectangular and in AU. The functions share no state.
 */
#include "almanac/Theories.h"

#include <erfa.h>
#include <erfam.h>
#include <libnova/jupiter.h>
#include <libnova/lunar.h>
#include <libnova/mars.h>
#include <libnova/saturn.h>
#include <libnova/venus.h>

#include "almanac/EclipticJ2000.h"

namespace sextaro::almanac {

void EarthByTheory(double tt1, double tt2, double earthHelio[3], double sunBary[3]) {
  double pvh[2][3];
  double pvb[2][3];
  // Status +1 warns of a date outside 1900-2100, which TT passes by days at
  // the ends of the range: the theory still holds there.
  eraEpv00(tt1, tt2, pvh, pvb);
  eraCp(pvh[0], earthHelio);
  eraPmp(pvb[0], pvh[0], sunBary);
}

void NutationByTheory(double tt1, double tt2, double& dpsi, double& deps) {
  eraNut00b(tt1, tt2, &dpsi, &deps);
}

void MoonByTheory(double tt1, double tt2, double geocentric[3]) {
  ln_rect_posn elp{};
  // libnova takes one Julian Date, so the parts are summed; near 2.45 million a double still
  // resolves about 40 microseconds.
  ln_get_lunar_geo_posn(tt1 + tt2, &elp, kElpPrecision);
  const double kmPerAu = ERFA_DAU / 1000;
  const double ecliptic[3] = {elp.X / kmPerAu, elp.Y / kmPerAu, elp.Z / kmPerAu};
  EclipticJ2000ToIcrs(ecliptic, geocentric);
}

void PlanetByTheory(int planet, double tt1, double tt2, double heliocentric[3]) {
  using Theory = void (*)(double, ln_helio_posn*);
  // In the order of kVenus to kSaturn, as planet is the index and must be 0 to 3.
  static constexpr Theory kVsop87[] = {ln_get_venus_helio_coords, ln_get_mars_helio_coords,
                                       ln_get_jupiter_helio_coords, ln_get_saturn_helio_coords};
  ln_helio_posn lbr{};
  kVsop87[planet](tt1 + tt2, &lbr);
  double ecliptic[3];
  eraS2p(lbr.L * ERFA_DD2R, lbr.B * ERFA_DD2R, lbr.R, ecliptic);
  EclipticJ2000ToIcrs(ecliptic, heliocentric);
}

}  // namespace sextaro::almanac
