#include <erfa.h>

#include "almanac/ApparentPlace.h"

namespace sextaro::almanac {

EquatorialOfDate SunApparentPlace(const DateFrame& frame) {
  // The Sun moves about the barycentre by metres over the light time: its
  // heliocentric place is the origin at any moment.
  double geometric[3];
  eraSxp(-1.0, In(frame.EarthHelio), geometric);
  double apparent[3];
  Aberrate(frame, geometric, apparent);
  eraSxp(eraPm(geometric), apparent, apparent);
  return OfDate(frame, apparent);
}

}  // namespace sextaro::almanac
