// A body's place as seen from a position on the Earth: computed altitude Hc
// and true azimuth Zn from the almanac's GHA and declination.
#pragma once

#include "almanac/Almanac.h"
#include "fix/DeadReckoning.h"

namespace sextaro::plan {

struct Horizontal {
  double HcDeg = 0;  // geocentric altitude of the centre, no refraction
  double ZnDeg = 0;  // true azimuth, 0 to 360
};

// Hc and Zn by the fix's direct solution of the navigational triangle, with
// the local hour angle GHA + longitude.
Horizontal HorizontalOf(const almanac::Place& place, const fix::Position& at);

}  // namespace sextaro::plan
