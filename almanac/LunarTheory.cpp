#include "almanac/LunarTheory.h"

#include <erfa.h>
#include <erfam.h>
#include <libnova/lunar.h>

#include "almanac/EclipticJ2000.h"

namespace sextaro::almanac {

void MoonGeocentric(double tt1, double tt2, double pv[2][3]) {
  ln_rect_posn elp{};
  ln_get_lunar_geo_posn(tt1 + tt2, &elp, kElpPrecision);
  const double kmPerAu = ERFA_DAU / 1000;
  const double ecliptic[3] = {elp.X / kmPerAu, elp.Y / kmPerAu, elp.Z / kmPerAu};
  double approximate[2][3];
  eraMoon98(tt1, tt2, approximate);
  EclipticJ2000ToIcrs(ecliptic, pv[0]);
  eraCp(approximate[1], pv[1]);
}

}  // namespace sextaro::almanac
