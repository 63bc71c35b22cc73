#include "almanac/LunarTheory.h"

#include <erfa.h>

namespace sextaro::almanac {

void MoonGeocentric(double tt1, double tt2, double pv[2][3]) {
  eraMoon98(tt1, tt2, pv);
}

}  // namespace sextaro::almanac
