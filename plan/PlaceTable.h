// A body's places through a day, computed by the almanac at even steps and
// interpolated between them (four-point Lagrange on GHA made continuous,
// declination, HP and SD), as a navigator interpolates the almanac's hourly
// table: the searches for rising and setting ask for hundreds of instants,
// and a full apparent place for each would cost a tenth of a millisecond.
#pragma once

#include <vector>

#include "almanac/Almanac.h"
#include "almanac/Time.h"

namespace sextaro::plan {

class PlaceTable {
 public:
  // Places from `start` to `length` seconds after it, every `step` seconds.
  PlaceTable(const almanac::Body& body, const almanac::Instant& start, double length,
             double step = 3600);

  // GHA, Dec, HP and SD `seconds` after the start (within the span).
  almanac::Place At(double seconds) const;

 private:
  double step_;
  std::vector<double> gha_;  // continuous: whole turns added, not wrapped
  std::vector<double> dec_;
  std::vector<double> hp_;
  std::vector<double> sd_;
};

}  // namespace sextaro::plan
