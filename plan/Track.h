// Where the ship is at any instant of the day: the DR position at one
// instant, run along a course at a speed (a fixed position at speed 0).
#pragma once

#include "almanac/Time.h"
#include "plan/Sky.h"

namespace sextaro::plan {

class Track {
 public:
  Track(Position dr, almanac::Instant at, double courseDeg = 0, double speedKn = 0)
      : dr_(dr), at_(at), courseDeg_(courseDeg), speedKn_(speedKn) {}

  Position At(const almanac::Instant& instant) const;
  bool Moving() const { return speedKn_ != 0; }

 private:
  Position dr_;
  almanac::Instant at_;
  double courseDeg_;
  double speedKn_;
};

}  // namespace sextaro::plan
