// A lunar distance as the navigator takes it: the sextant's reading of the
// angle between the Moon's near or far limb and the Sun, a planet or a star,
// the watch time of the reading and, when taken, the two bodies' altitudes.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "almanac/Almanac.h"
#include "almanac/Time.h"

namespace sextaro::lunar {

// The limb of the Moon the distance is measured from: the one nearer the
// other body, or the one away from it.
enum class MoonLimb { Near, Far };

struct LunarSight {
  almanac::Instant WatchTime;  // the watch's reading, taken as UT to be corrected
  almanac::Body Body;          // the Sun, a planet or a star
  MoonLimb Limb = MoonLimb::Near;
  double DistanceDeg = 0;           // the sextant's reading, index error not yet out
  std::optional<double> MoonHsDeg;  // the Moon's lower limb; none: computed from the DR
  std::optional<double> BodyHsDeg;  // the Sun's lower limb, a star's or planet's centre
  std::string Note;
};

// A lunar that cannot give a time, and the entry of it that is at fault
// (the command line names its option, the sight log its key).
class LunarRefused : public std::runtime_error {
 public:
  enum class About { Body, Limb, Distance, MoonHs, BodyHs, Time };
  LunarRefused(About about, const std::string& what) : std::runtime_error(what), Of(about) {}
  About Of;
};

}  // namespace sextaro::lunar
