// The places of the Sun and the Moon that the searches for rising, setting
// and twilight ask for, at hundreds of instants each: taken from the
// almanac's Chebyshev fits of their apparent places over the span searched,
// so that a full apparent place (a tenth of a millisecond) is computed only
// at the fit's nodes.
#pragma once

#include <cstddef>
#include <vector>

#include "almanac/Almanac.h"
#include "almanac/SmoothPlaces.h"
#include "almanac/Time.h"

namespace sextaro::plan {

class SearchPlaces {
 public:
  // The bodies' places from `start` to `lengthS` seconds after it.
  SearchPlaces(const almanac::Instant& start, double lengthS, std::vector<almanac::Body> bodies);

  // GHA, Dec, HP and SD of the body at `index` in the list, `seconds` after
  // the start (within the span).
  almanac::Place At(std::size_t index, double seconds);

 private:
  almanac::SmoothPlaces fit_;
};

}  // namespace sextaro::plan
